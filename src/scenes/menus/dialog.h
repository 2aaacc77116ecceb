#pragma once

#include "scenes/common/ui_kit/ui_kit.h"

namespace scenes::ui {

struct DialogFace {
    std::string title;
    Tone titleTone;
    Icon icon;
    Tone iconTone;
    std::string words;  ///< two lines
};

struct Dialog {
    Object& root;  ///< starts inactive
    Object& answers;

    /// There is room for two.
    Button& AddAnswer(std::string name, const ButtonFace& face) const;
};

/// A modal card with a picture, a few words and a row of buttons.
Dialog AddDialog(Object& parent, std::string name, const DialogFace& face);

}  // namespace scenes::ui
