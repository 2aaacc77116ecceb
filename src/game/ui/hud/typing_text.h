#pragma once

#include <string>

#include "game/game.h"

namespace engine {
class Label;
}

namespace game {

/// Reveals the label on its object word by word, in scaled time.
class TypingText final : public Component {
public:
    Ref<Label> textComponent;  ///< found when it is created
    std::string fullText = "This is an example sentence displayed word by word.";
    float sentenceTime = 0.5f;    ///< not used
    float wordDelay = 0.5f;       ///< seconds after each word
    bool atStart = true;          ///< reveal the label's own text when it is created
    Callback<> onCompleteAction;  ///< not called for a reveal that is replaced or stopped

    /// Shows its object and reveals `voiceOver` from an empty label. `time` is not used.
    void StartText(std::string voiceOver, float time);

private:
    void OnCreate() override;
    void OnDisable() override { StopAllSequences(); }
    void BeginReveal();
    Sequence Reveal(std::string text);
};

}  // namespace game
