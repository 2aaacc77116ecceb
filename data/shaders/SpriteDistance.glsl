// Text from a texture that holds the distance to its edge, which lies at 0.5.
#pragma lighting encoded
#pragma blend alpha
#pragma cull off

uniform sampler2D _MainTex;

void Paint(inout Surface s) {
    float inside = texture(_MainTex, s.uv).a - 0.5;
    float perPixel = length(vec2(dFdx(inside), dFdy(inside)));
    s.color.a *= clamp(inside / max(perPixel, 1e-4) + 0.5, 0.0, 1.0);
}
