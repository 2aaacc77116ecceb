// A picture thrown along a projector's Z axis on the surfaces that face it.
#pragma lighting pixel
#pragma rim 0.5
#pragma blend alpha
#pragma zoffset on

uniform vec4 _Color = vec4(1.0);
uniform sampler2D _MainTex;

void Paint(inout Surface s) {
    vec3 inBox = (uProjector * vec4(s.position, 1.0)).xyz;
    vec3 toProjector = -normalize(vec3(uProjector[0].z, uProjector[1].z, uProjector[2].z));
    vec3 inside = smoothstep(vec3(0.0), vec3(0.01, 0.01, 0.1), 0.5 - abs(inBox));
    vec4 picture = texture(_MainTex, inBox.xy + 0.5);

    s.color = vec4(Linear(picture.rgb), picture.a) * _Color;
    s.color.a *= inside.x * inside.y * inside.z * smoothstep(0.35, 0.7, dot(s.normal, toProjector));
    s.gloss = 0.0;
}
