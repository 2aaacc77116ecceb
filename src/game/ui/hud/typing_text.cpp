#include "game/ui/hud/typing_text.h"

#include <algorithm>

#include "engine/ui/label.h"

namespace game {
namespace {

constexpr float kPauseAfterLastWord = 0.1f;

}  // namespace

void TypingText::OnCreate() {
    textComponent = GetObject().Get<Label>();
    if (!atStart) return;
    fullText = textComponent->text;
    BeginReveal();
}

// The label is looked up here too, since below a hidden panel this may not have been created yet.
void TypingText::StartText(std::string voiceOver, float /*time*/) {
    GetObject().SetActive(true);
    textComponent = GetObject().Get<Label>();
    fullText = std::move(voiceOver);
    BeginReveal();
}

void TypingText::BeginReveal() {
    StopAllSequences();
    textComponent->text.clear();
    StartSequence(Reveal(fullText));
}

Sequence TypingText::Reveal(std::string text) {
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        textComponent->text.append(text, start, end - start).push_back(' ');
        start = end + 1;
        co_await WaitSeconds(wordDelay);
    }
    co_await WaitSeconds(kPauseAfterLastWord);
    onCompleteAction();
}

}  // namespace game
