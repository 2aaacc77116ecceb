#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/engine_fwd.h"
#include "game/game.h"

namespace engine {
class Label;
}

namespace game::Halvard::Garmentry {

class CharacterSpinner;
class OutfitSystem;

/// What both creator screens do: step a character through garments, skins, eyes and accessories. Every list starts at
/// its first entry and wraps round; stepping an empty list or an unknown category changes nothing.
class CharacterDresser : public Component {
public:
    Ref<OutfitSystem> character;
    std::vector<Ref<Object>> _outfits;  ///< garment templates of any categories
    std::vector<std::shared_ptr<Material>> skinPresets;
    std::vector<std::shared_ptr<Material>> eyesPresets;
    std::vector<std::shared_ptr<Texture>> accessories;
    int skinIndex = 0;
    int eyesIndex = 0;
    int accessoriesIndex = 0;
    Ref<CharacterSpinner> Spinner;
    Ref<Label> CharacterName;  ///< for the screen's own use: no operation touches it

    void IndexUp(std::string_view catagory) { StepGarment(catagory, +1); }
    void IndexDown(std::string_view catagory) { StepGarment(catagory, -1); }
    void IndexUpSkin() { StepSkin(+1); }
    void IndexDownSkin() { StepSkin(-1); }
    void IndexUpEyes() { StepEyes(+1); }
    void IndexDownEyes() { StepEyes(-1); }
    void IndexUpAcc() { StepAccessory(+1); }
    void IndexDownAcc() { StepAccessory(-1); }

    // The underwear: from opaque to clear, and from anything else to opaque.
    void ToggleTop();
    void ToggleBot();

    /// Destroys the present one.
    void ReplaceCharacter(OutfitSystem& newCharacter);
    /// Takes over the places that another dresser, set up alike, has reached in its lists.
    void ContinueFrom(const CharacterDresser& other);

    // A creation lasts as long as its scene: there is nothing to keep.
    void SaveCharacter() {}
    void LoadCharacter() {}

protected:
    virtual void OnGarmentPutOn(Object& /*garment*/) {}

private:
    template <class Value>
    using ByCategory = std::map<std::string, Value, std::less<>>;

    void OnCreate() final;

    void StepGarment(std::string_view catagory, int step);
    void StepSkin(int step);
    void StepEyes(int step);
    void StepAccessory(int step);
    void ToggleOpacity(std::string_view property);

    ByCategory<int> indexes;
    ByCategory<std::vector<Ref<Object>>> outfits;
};

}  // namespace game::Halvard::Garmentry
