// Rooms and props: lit per vertex, and multiplied by _MainTex where the material has one.
uniform vec4 _Color = vec4(1.0);

void Paint(inout Surface s) {
    s.color *= _Color;
}
