// A picture under a layer of dirt, which is gone wherever the mask is clear.
#pragma lighting none

uniform sampler2D _MainTex;
uniform sampler2D _Dirt;
uniform sampler2D _dirtmask;

void Paint(inout Surface s) {
    vec4 dirt = texture(_Dirt, s.uv);
    vec3 picture = texture(_MainTex, s.uv).rgb;
    s.color = vec4(Linear(mix(picture, dirt.rgb, dirt.a * texture(_dirtmask, s.uv).a)), 1.0);
}
