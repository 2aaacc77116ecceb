// Three pairs of colours, each a shade (1) and a light (2). The mask is in the vertices: extra.x names the pair, or
// none, and extra.y says how light the spot is at best. What turns from the sun sinks into the shade colour too.
#pragma lighting pixel
#pragma rim 1.0

uniform vec4 _Color_A_1 = vec4(1.0);
uniform vec4 _Color_A_2 = vec4(1.0);
uniform vec4 _Color_B_1 = vec4(1.0);
uniform vec4 _Color_B_2 = vec4(1.0);
uniform vec4 _Color_C_1 = vec4(1.0);
uniform vec4 _Color_C_2 = vec4(1.0);
// x and y: the mask values that are all shade and all light. z and w: the same for the cosine to the sun.
uniform vec4 _MaskRemap = vec4(0.0, 1.0, -0.3, 0.5);

void Paint(inout Surface s) {
    float pair = s.extra.x * 3.0;
    vec3 shade = pair < 0.5 ? _Color_A_1.rgb : pair < 1.5 ? _Color_B_1.rgb : pair < 2.5 ? _Color_C_1.rgb : vec3(1.0);
    vec3 light = pair < 0.5 ? _Color_A_2.rgb : pair < 1.5 ? _Color_B_2.rgb : pair < 2.5 ? _Color_C_2.rgb : vec3(1.0);
    float tone = smoothstep(_MaskRemap.x, _MaskRemap.y, s.extra.y) *
                 smoothstep(_MaskRemap.z, _MaskRemap.w, dot(s.normal, uSun));
    s.color.rgb *= mix(shade, light, tone);
}
