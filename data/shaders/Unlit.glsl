// Skies, screens and lamps: the colour as it is, multiplied by _MainTex where the material has one.
uniform vec4 _Color = vec4(1.0);

void Paint(inout Surface s) {
    s.color *= _Color;
    s.glow = 1.0;
}
