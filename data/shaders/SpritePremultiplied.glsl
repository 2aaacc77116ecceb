// The interface's atlas, whose colours are stored multiplied by their opacity so that edges filter cleanly.
#pragma lighting encoded
#pragma blend alpha
#pragma cull off

uniform sampler2D _MainTex;

void Paint(inout Surface s) {
    vec4 texel = texture(_MainTex, s.uv);
    s.color *= vec4(texel.rgb / max(texel.a, 0.002), texel.a);
}
