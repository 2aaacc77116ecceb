#pragma once

#include <vector>

#include "game/game.h"

namespace game {

class GenericSelectionPanel;

/// One of a panel's options. Its object has a `Button`, and lies below the panel's.
class GenericOptionButton final : public Component {
public:
    Ref<Object> selector;  ///< optional: the highlight

    void SetSelected(bool selected) const;

private:
    void OnCreate() override;

    Ref<GenericSelectionPanel> selectionPanel;
};

/// A choice of one among several, with a way onward that appears once it is made.
class GenericSelectionPanel final : public Component {
public:
    std::vector<Ref<GenericOptionButton>> optionButtons;
    Ref<Object> nextButton;  ///< optional

    void SelectOption(Ref<GenericOptionButton> selectedOption) const;

private:
    void OnStart() override;
    void DeselectAll() const;
};

}  // namespace game
