// The object again, swollen along its smooth normals, wherever OutlineMask has left no mark.
#pragma blend alpha
#pragma cull off
#pragma stencil outside

uniform vec4 _OutlineColor = vec4(1.0);
uniform float _OutlineWidth = 2.0;  // about so many pixels of a picture 720 high, at any distance

void Move(inout Surface s) {
    float depth = (uViewProjection * vec4(s.position, 1.0)).w;
    s.position += s.smoothNormal * (depth * _OutlineWidth / 1000.0);
}

void Paint(inout Surface s) {
    s.color = _OutlineColor;
    s.glow = 1.0;
}
