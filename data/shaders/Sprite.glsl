// Interface pictures, particles, lines and shadows.
#pragma lighting encoded
#pragma blend alpha
#pragma cull off

uniform sampler2D _MainTex;

void Paint(inout Surface s) {
    s.color *= texture(_MainTex, s.uv);
}
