// Land and clouds that fade into the sky with distance. With a speed they stream towards -Z and come round again; each
// thing carries the Z of its middle in its U, and so wraps as a whole.
uniform vec4 _Haze = vec4(1.0);
uniform float _Speed = 0.0;
uniform float _Lap = 1.0;

void Move(inout Surface s) {
    if (_Speed > 0.0) s.position.z += mod(s.uv.x - _Speed * uTime + _Lap / 2.0, _Lap) - _Lap / 2.0 - s.uv.x;
}

void Paint(inout Surface s) {
    float far = smoothstep(60.0, 410.0, length(s.position));
    s.color.rgb = mix(s.color.rgb, _Haze.rgb, far * far);
    s.glow = mix(s.glow, 1.0, far);
}
