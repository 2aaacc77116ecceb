// Sparks, flashes and beams: sprites that add light.
#pragma lighting encoded
#pragma blend additive
#pragma cull off

uniform sampler2D _MainTex;

void Paint(inout Surface s) {
    s.color *= texture(_MainTex, s.uv);
}
