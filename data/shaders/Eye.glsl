// A cartoon eye, painted on a patch that the lids reshape. The iris slides over it after the eye's bone.
#pragma lighting none

uniform vec4 _InnerColor = vec4(0.58, 0.25, 0.05, 1.0);
uniform vec4 _OuterColor = vec4(0.15, 0.04, 0.01, 1.0);
uniform vec4 _PupilColor = vec4(0.01, 0.0, 0.01, 1.0);
uniform vec4 _ScleraColor = vec4(1.0);
uniform float _PupilSize = 0.56;               // share of the iris
uniform float _IrisSize = 0.7;                 // share of the eye
uniform float _OuterIrisColorSharpness = 0.6;  // 0..1: how crisply the dark rim sets in
uniform float _InnerIrisColorShapness = 0.3;   // 0..1: how crisply the inner colour ends
uniform vec4 _InnerIrisColorOffset;            // x and y, in iris radii
uniform vec4 _EyeCenter;                       // of the right eye, in the model's space
uniform vec4 _GazeBones;                       // the joints of the left eye, the right eye and the head

const float kEyeRadius = 0.039;
const vec2 kGazeReach = vec2(0.42, 0.3);  // eye radii: however far the bone turns, the iris stays in view
const float kSquint = 0.07;               // both irises sit a little towards the nose

#if SKINNED && !PIXEL_STAGE
mat3x4 Bone(float joint);
vec2 Gaze(float side) {
    vec3 inWorld = vec3(0.0, 0.0, 1.0) * mat3(Bone(side < 0.0 ? _GazeBones.x : _GazeBones.y));
    return clamp(normalize(mat3(Bone(_GazeBones.z)) * inWorld).xy * 0.8, -kGazeReach, kGazeReach);
}
#else
vec2 Gaze(float side) { return vec2(0.0); }
#endif

// Leaves in `extra` the place relative to the middle of the iris, in eye radii.
void Move(inout Surface s) {
    float side = sign(s.rest.x);
    s.extra = (s.rest.xy - _EyeCenter.xy * vec2(side, 1.0)) / kEyeRadius - Gaze(side) + vec2(side * kSquint, 0.06);
}

float Disc(vec2 at, float radius, float softness) {
    return smoothstep(radius + softness, radius - softness, length(at));
}

void Paint(inout Surface s) {
    float pixel = 0.04;
#if PIXEL_STAGE
    pixel = fwidth(s.extra.x) / max(_IrisSize, 0.01) * 0.7;
#endif
    vec2 at = s.extra / max(_IrisSize, 0.01);
    float inner = Disc(at - _InnerIrisColorOffset.xy, 0.72, mix(0.5, pixel, clamp(_InnerIrisColorShapness, 0.0, 1.0)));
    float rim = Disc(at, 0.88, mix(0.3, pixel, clamp(_OuterIrisColorSharpness, 0.0, 1.0)));
    vec3 iris = mix(_OuterColor.rgb, _InnerColor.rgb, inner) * mix(0.2, 1.0, rim);
    iris = mix(iris, _PupilColor.rgb, Disc(at, _PupilSize, pixel));

    vec3 color = mix(_ScleraColor.rgb, iris, Disc(at, 1.0, pixel));
    color *= mix(vec3(0.96), vec3(0.56, 0.53, 0.68), smoothstep(0.6, 1.05, s.uv.y));  // the lid's shadow
    float highlights = Disc(at - vec2(0.33, 0.35), 0.27, pixel) + 0.8 * Disc(at + vec2(0.36, 0.38), 0.12, pixel);
    s.color = vec4(mix(color, vec3(1.0), highlights), 1.0);
}
