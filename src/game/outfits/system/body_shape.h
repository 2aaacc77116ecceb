#pragma once

#include <array>
#include <string_view>

#include "game/game.h"

namespace game::Halvard::Garmentry {

/// What makes one body differ from another. The single values are blend-shape weights.
struct BodyShape {
    float Gender = 0;  ///< 70 or more is a man
    float ChestSize = 0;
    float FaceShape = 0;
    float LashLength = 0;
    float BrowSize = 0;
    float EarTipLength = 0;
    Vec3 EyeSocketPosition;       ///< of the left socket; the right one mirrors it in Z
    float EyeSocketRotation = 0;  ///< degrees about Z
    Vec3 EyeSocketScale{1};
    float EyeUp = 0;
    float EyeDown = 0;
    float EyeSquare = 0;
    float NoseWidth = 0;
    float NoseUp = 0;
    float NoseDown = 0;
    float NoseBridgeAngle = 0;
    float MouthWide = 0;
    float MouthThin = 0;
};

// The body's two materials and their properties. Presets list their colours in these orders.

inline constexpr int kSkinSlot = 0;
inline constexpr int kEyeSlot = 1;

inline constexpr std::string_view kUnderwearBottom = "_UnderwearBottomColor_Opacity";
inline constexpr std::string_view kUnderwearTop = "_UnderwearTopColor_Opacity";
inline constexpr std::array<std::string_view, 10> kSkinColorProperties = {
    "_SkinTone",      "_SkinUnderTone", "_BrowColor",   "_LashesColor", "_FuzzColor",
    kUnderwearBottom, kUnderwearTop,    "_Acc_Color_1", "_Acc_Color_2", "_Acc_Color_3"};
inline constexpr std::string_view kAccessory = "_Accessory";

inline constexpr std::array<std::string_view, 4> kEyeColorProperties = {"_InnerColor", "_OuterColor", "_PupilColor",
                                                                        "_ScleraColor"};
inline constexpr std::string_view kPupilSize = "_PupilSize";
inline constexpr std::string_view kIrisSize = "_IrisSize";
inline constexpr std::string_view kOuterIrisSharpness = "_OuterIrisColorSharpness";
inline constexpr std::string_view kInnerIrisSharpness = "_InnerIrisColorShapness";
inline constexpr std::string_view kInnerIrisOffset = "_InnerIrisColorOffset";

}  // namespace game::Halvard::Garmentry
