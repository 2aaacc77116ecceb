#pragma once

#include "engine/ui/sprite.h"
#include "engine/ui/widget.h"

namespace engine {

/// How an image grows with its fill amount.
enum class ImageFill {
    None,        ///< always whole
    Horizontal,  ///< from the left; a sliced sprite keeps both its ends
    Vertical,    ///< from the bottom, likewise
    Radial,      ///< clockwise from the top
};

/// Shows a sprite, any texture (`Sprite{texture}`) or a plain colour in its element's rectangle.
class UiImage final : public Widget {
public:
    explicit UiImage(Sprite sprite = {}, Color color = kWhite) : sprite(std::move(sprite)), color(color) {}

    Sprite sprite;
    Sprite overrideSprite;  ///< when set, shown in place of `sprite`
    Color color;
    ImageFill fill = ImageFill::None;
    bool preserveAspect = false;  ///< as large as fits without stretching
    bool touchable = false;       ///< pointers stop here, as at a panel; controls stop them by themselves

    const Sprite& ShownSprite() const { return overrideSprite ? overrideSprite : sprite; }
    float FillAmount() const { return fillAmount_; }
    /// Limited to 0..1.
    void SetFillAmount(float amount) { fillAmount_ = amount > 0 ? Clamp01(amount) : 0; }
    /// Gives the element the size of the sprite shown, if there is one.
    void SetNativeSize();

private:
    void Draw(UiPainter& painter, const UiState& state) override;
    bool IsTouchable() const override { return touchable; }

    float fillAmount_ = 1;
};

}  // namespace engine
