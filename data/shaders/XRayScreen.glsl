// What the X-ray viewer's camera sees, on a screen with a grid and a sweeping bar.
#pragma lighting none

uniform sampler2D _MainTex = black;

void Paint(inout Surface s) {
    vec2 cell = abs(fract(s.uv * 9.0) - 0.5);
    float grid = smoothstep(0.46, 0.5, max(cell.x, cell.y));
    float sweep = smoothstep(0.86, 1.0, fract(-s.uv.y - uTime * 0.55));
    vec3 glass = vec3(0.004, 0.018, 0.09) + vec3(0.01, 0.16, 0.2) * (0.22 * grid + sweep);
    s.color = vec4(Linear(texture(_MainTex, s.uv).rgb) + glass, 1.0);
}
