/*
 * Turns an object by dragging, and slides another between two points with the wheel. A drag that
 * starts over the UI does not turn the object. After a release it coasts at the speed of the last
 * dragged frame and slows down.
 */
#include "game/outfits/samplekit/viewing.h"

#include "engine/input/input.h"
#include "engine/ui/ui.h"

namespace Ostrel::Lumaform::Customization::Utils {
namespace {

constexpr float kDegreesPerScreen = 100;
constexpr float kCoastDamping = 4;  ///< a second

}  // namespace

void RotateOnDrag::OnUpdate() {
    const Input& input = Service<Input>();
    const Vec2 pointer = input.MousePosition() / Ui::ScreenSize();
    if (input.Pressed(Key::MouseLeft)) {
        m_LastMousePosition = pointer;
        m_SmoothRotate = !Service<Ui>().TopAt(input.MousePosition());
    } else if (input.Released(Key::MouseLeft)) {
        m_SmoothRotate = true;
    }

    // Checked after the press is noted, so a frame without time still starts a drag, but never
    // divides by zero.
    const float seconds = Time().delta;
    if (seconds <= 0) return;
    if (m_SmoothRotate && input.Held(Key::MouseLeft)) {
        // At a speed of 1, dragging left from 0.75 to 0.25 of the width gives 50 degrees.
        const float degrees = (m_LastMousePosition.x - pointer.x) * m_RotateSpeed * kDegreesPerScreen;
        m_LastMousePosition = pointer;
        Turn(degrees);
        m_RotationRemaining = degrees / seconds;
    } else {
        Turn(m_RotationRemaining * seconds);
        // A frame of 0.05 seconds takes off a fifth, so 100 degrees a second become 80.
        m_RotationRemaining = Lerp(m_RotationRemaining, 0.0f, Clamp01(seconds * kCoastDamping));
    }
}

void RotateOnDrag::Turn(float degrees) {
    // Normalizing keeps rounding errors from building up over many turns.
    GetObject().SetLocalRotation(glm::normalize(GetObject().LocalRotation() * AngleAxis(degrees, kUp)));
}

void LerpOnScroll::OnUpdate() {
    // Only the wheel's direction counts, so a frame moves the target by one step at most.
    m_LerpTarget = Clamp01(m_LerpTarget + glm::sign(Service<Input>().Wheel()) * m_Step);
    m_LerpAmount = Lerp(m_LerpAmount, m_LerpTarget, Clamp01(Time().delta * m_LerpSpeed));
    m_Target->SetPosition(Lerp(m_PositionA->Position(), m_PositionB->Position(), Clamp01(m_LerpAmount)));
}

}  // namespace Ostrel::Lumaform::Customization::Utils
