// Turning the character, and moving closer to it.
#pragma once

#include "game/outfits/samplekit/kit.h"

namespace Ostrel::Lumaform::Customization::Utils {

/// Turns its object about its own up axis with a drag that starts beside the interface, and lets it coast afterwards.
class RotateOnDrag final : public Component {
public:
    float m_RotateSpeed = 1;  ///< hundreds of degrees for a drag across the whole screen

private:
    void OnUpdate() override;
    void Turn(float degrees);

    bool m_SmoothRotate = false;    ///< a drag may turn it
    Vec2 m_LastMousePosition;       ///< in screens
    float m_RotationRemaining = 0;  ///< degrees a second
};

/// Eases a target between two places as the mouse wheel turns.
class LerpOnScroll final : public Component {
public:
    Ref<Object> m_Target;
    Ref<Object> m_PositionA;
    Ref<Object> m_PositionB;
    float m_Step = 0.15f;  ///< of the way, for each frame in which the wheel turns
    float m_LerpSpeed = 4;

private:
    void OnUpdate() override;

    float m_LerpAmount = 0;
    float m_LerpTarget = 0;
};

}  // namespace Ostrel::Lumaform::Customization::Utils
