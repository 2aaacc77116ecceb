// A lens, tinted by its vertices, with a slanting glint. Its UVs are metres across the face.
#pragma lighting none
#pragma blend alpha

void Paint(inout Surface s) {
    float streak = s.uv.x - 0.6 * (s.uv.y - 1.6) + 0.02 * dot(s.normal, uSun) - 0.026;
    float glint = smoothstep(0.007, 0.005, abs(streak - 0.06)) * 0.22;
    s.color = mix(s.color, vec4(1.0), glint);
}
