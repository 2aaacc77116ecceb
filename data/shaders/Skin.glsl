// The passenger's skin, with brows, lashes, make-up and underwear.
// UVs are metres seen from the front; extra.x names a pigment (skin, brow, lash, none), extra.y is the flush, and the
// vertex opacity says where the accessory picture applies. See art/passenger/skin.h.
#pragma lighting pixel
#pragma rim 0.7

uniform vec4 _SkinTone = vec4(0.88, 0.46, 0.27, 1.0);
uniform vec4 _SkinUnderTone = vec4(0.84, 0.23, 0.16, 1.0);
uniform vec4 _BrowColor = vec4(0.1, 0.03, 0.02, 1.0);
uniform vec4 _LashesColor = vec4(0.02, 0.01, 0.02, 1.0);
uniform vec4 _FuzzColor = vec4(1.0, 0.7, 0.54, 1.0);
uniform vec4 _UnderwearBottomColor_Opacity = vec4(0.08, 0.46, 0.9, 1.0);
uniform vec4 _UnderwearTopColor_Opacity = vec4(1.0);
uniform vec4 _Acc_Color_1 = vec4(0.0);
uniform vec4 _Acc_Color_2 = vec4(0.0);
uniform vec4 _Acc_Color_3 = vec4(0.0);
uniform sampler2D _Accessory;

const vec2 kAccessoryCorner = vec2(-0.16, 1.39);
const float kAccessorySize = 0.32;
const vec3 kBodysuit = vec3(0.33, 0.35, 0.42);
const float kWaist = 0.965;
const float kGive = 0.035;  // metres
const float kHandGive = 0.008;

// 1 where `distance` is negative, with a soft edge.
float Within(float distance) {
    return clamp(0.5 - distance * 400.0, 0.0, 1.0);
}

// The bodysuit runs from the shoulders to the thighs. The vest and the spotted shorts cover it as far as they are opaque.
vec3 Underwear(vec3 skin, vec2 at) {
    at.x = abs(at.x);
    float neckline = 0.062 - length((at - vec2(0.0, 1.345)) * vec2(1.0, 0.75));
    float armhole = 0.085 - length((at - vec2(0.19, 1.29)) * vec2(1.0, 0.58));
    float edge = max(max(neckline, armhole), max(max(at.x - 0.21, at.y - 1.345), 0.63 - at.y));

    float spot = Within(length(fract(mat2(13.0, 13.0, -13.0, 13.0) * at) - 0.5) / 18.0 - 0.011);
    vec4 shorts = vec4(mix(_UnderwearBottomColor_Opacity.rgb, vec3(0.95), spot), _UnderwearBottomColor_Opacity.a);
    vec4 cloth = at.y > kWaist ? _UnderwearTopColor_Opacity : shorts;
    float seam = 1.0 - 0.25 * Within(min(-edge, abs(at.y - kWaist)) - 0.01);
    return mix(skin, mix(kBodysuit, cloth.rgb, cloth.a) * seam, Within(edge));
}

// Where a joint crumples cloth, skin and cloth cross. So from the shoulders to the thighs, and on the hands, the skin
// gives way: it is drawn a little farther along the line of sight, which keeps its picture and lets the cloth win.
void Move(inout Surface s) {
    vec2 at = vec2(abs(s.uv.x), s.uv.y);
    float belowNeck = smoothstep(0.07, 0.13, length(at - vec2(0.0, 1.36))) * step(at.y, 1.36);
    float give = belowNeck * (1.0 - smoothstep(0.22, 0.32, at.x)) * smoothstep(0.5, 0.64, at.y);
    float onHand = smoothstep(0.52, 0.56, at.x);
    s.position += normalize(s.position - uEye) * (kGive * give + kHandGive * onHand);
}

void Paint(inout Surface s) {
    float grazing = 1.0 - abs(dot(s.normal, normalize(uEye - s.position)));
    vec3 color = mix(_SkinTone.rgb, _SkinUnderTone.rgb, s.extra.y);
    color = mix(color, _FuzzColor.rgb, 0.5 * grazing * grazing * grazing);

    vec3 ink = (1.0 - texture(_Accessory, (s.uv - kAccessoryCorner) / kAccessorySize).rgb) * s.color.a;
    color = mix(color, _Acc_Color_1.rgb, ink.r);
    color = mix(color, _Acc_Color_2.rgb, ink.g);
    color = mix(color, _Acc_Color_3.rgb, ink.b);
    color = Underwear(color, s.uv);

    float pigment = s.extra.x * 3.0;
    color = pigment < 0.5 ? color : pigment < 1.5 ? _BrowColor.rgb : pigment < 2.5 ? _LashesColor.rgb : vec3(1.0);
    s.color = vec4(s.color.rgb * color, 1.0);
}
