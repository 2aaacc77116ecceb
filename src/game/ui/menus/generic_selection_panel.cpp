/*
 * Keeps the highlight on the option chosen last. An option looks up its panel among its parents
 * when created, and its click passes the option itself to that panel. The next button is hidden at
 * the start and appears with the first choice.
 */
#include "game/ui/menus/generic_selection_panel.h"

#include "engine/ui/controls/button.h"

namespace game {

void GenericOptionButton::OnCreate() {
    selectionPanel = GetObject().GetInParents<GenericSelectionPanel>();
    SetSelected(false);
    GetObject().Get<Button>()->onClick.Listen(
        this, [](GenericOptionButton& self) { self.selectionPanel->SelectOption(self); });
}

void GenericOptionButton::SetSelected(bool selected) const {
    if (selector) selector->SetActive(selected);
}

void GenericSelectionPanel::OnStart() {
    if (nextButton) nextButton->SetActive(false);
    DeselectAll();
}

void GenericSelectionPanel::SelectOption(Ref<GenericOptionButton> selectedOption) const {
    // Clearing must come first: the chosen option is usually in the list too, and would otherwise
    // lose its mark again.
    DeselectAll();
    selectedOption->SetSelected(true);
    if (nextButton) nextButton->SetActive(true);
}

void GenericSelectionPanel::DeselectAll() const {
    for (const Ref<GenericOptionButton>& option : optionButtons) option->SetSelected(false);
}

}  // namespace game
