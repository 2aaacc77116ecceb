/*
 * Lays out a modal card from a DialogFace and returns it with an empty row, which the caller fills
 * through AddAnswer.
 */
#include "scenes/menus/dialog.h"

#include "scenes/common/ui_kit/sway.h"

namespace scenes::ui {

// Two answers and the gap take 2 * 244 + 20 = 508 of the row's 540; three would need 772.
Button& Dialog::AddAnswer(std::string name, const ButtonFace& face) const {
    return AddMenuButton(answers, std::move(name), Sized(244, 76), face);
}

Dialog AddDialog(Object& parent, std::string name, const DialogFace& face) {
    const Modal modal = AddModal(parent, std::move(name), face.title, {580, 390}, face.titleTone);
    UiImage& badge =
        AddBadge(modal.card, "Badge", Centered(anchor::kTop, {0, -118}, Vec2(104)), face.iconTone, face.icon);
    badge.GetObject().Add<Sway>(Sway::Reach{.degrees = 8}, 2.4f);
    AddParagraph(modal.card, face.words, Centered(anchor::kMiddle, {0, -28}, {520, 80}), 27);
    return {modal.root, AddGroup(modal.card, "Answers", Pinned(anchor::kBottom, {0, 36}, {540, 76}), Flow::Row, 20)};
}

}  // namespace scenes::ui
