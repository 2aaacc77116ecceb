// A garment in five colours. Each vertex names its colour in extra.x; extra.y lays the print over it, in the fifth.
#pragma lighting pixel
#pragma rim 1.0

uniform vec4 _Color_1 = vec4(1.0);
uniform vec4 _Color_2 = vec4(1.0);
uniform vec4 _Color_3 = vec4(1.0);
uniform vec4 _Color_4 = vec4(1.0);
uniform vec4 _Color_5 = vec4(1.0);
uniform sampler2D _Print = black;

void Move(inout Surface s) {
    float dye = s.extra.x * 4.0;
    vec4 color = dye < 0.5 ? _Color_1 : dye < 1.5 ? _Color_2 : dye < 2.5 ? _Color_3 : dye < 3.5 ? _Color_4 : _Color_5;
    s.color.rgb *= color.rgb;
}

void Paint(inout Surface s) {
    s.color.rgb = mix(s.color.rgb, _Color_5.rgb, s.extra.y * texture(_Print, s.uv).r);
}
