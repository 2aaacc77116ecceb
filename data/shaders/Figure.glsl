// People and whatever is held close to the eye: lit per pixel, with a full rim.
#pragma lighting pixel
#pragma rim 1.0

uniform vec4 _Color = vec4(1.0);

void Paint(inout Surface s) {
    s.color *= _Color;
}
