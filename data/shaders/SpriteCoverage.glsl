// Text from a texture that holds opacity.
#pragma lighting encoded
#pragma blend alpha
#pragma cull off

uniform sampler2D _MainTex;

void Paint(inout Surface s) {
    s.color.a *= texture(_MainTex, s.uv).a;
}
