#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/outfits/system/body_shape.h"
#include "game/outfits/system/garment_colors.h"
#include "game/outfits/system/outfit_type.h"

namespace game::Halvard::Garmentry {

class OutfitSystem;

/// The service that hands a loading preset a pair of glasses other than its own. Without a catalogue it does not.
struct FaceLottery {
    Callback<Ref<Object>&> draw;  ///< replaces the template, or leaves it
};

/// A preset: one character's whole look. Every character that loads it shares it.
class Vorn_CharacterObject : public BodyShape {
public:
    struct OufitParam {
        OutfitType type = OutfitType::Face;
        Ref<Object> outfit;  ///< a template; none empties the slot
        GarmentColors colors{};
    };

    std::string name;
    std::vector<OufitParam> outfits;
    std::vector<Color> SkinColor;  ///< in the order of `kSkinColorProperties`
    std::vector<Color> EyeColor;   ///< in the order of `kEyeColorProperties`
    std::shared_ptr<Texture> skinAccessory;
    float pupilSize = 0;
    float irisSize = 0;
    float outerIrisColorSharpness = 0;
    float innerIrisColorShapness = 0;
    Vec2 innerIrisColorOffset;

    /// Takes on the character's look. If a garment's template cannot be found, it warns and stays as it was.
    void SaveCharacter(OutfitSystem& outfitSystem);
    /// Strips the character, then dresses it one garment every half second, then shapes and colours it.
    Sequence LoadCharacter(Ref<Object> parent);
    /// The same look within one frame, for a character who is already on stage.
    void ApplyAtOnce(OutfitSystem& outfitSystem) const;
    /// Only the shape, skin and eyes.
    void ApplyBody(OutfitSystem& outfitSystem) const;

    std::vector<Ref<Object>> GetOutfitsList() const;
    /// Of two entries for one slot, the first.
    std::map<OutfitType, Ref<Object>> GetOutfitsDictionary() const;

private:
    static void PutOn(const OufitParam& entry, OutfitSystem& outfitSystem);
    void ApplySkin(OutfitSystem& outfitSystem) const;
    void ApplyEyeColors(Material& eyes) const;
    void ApplyEyeValues(Material& eyes) const;
    void ReadSkinAndEyes(SkinnedMeshRenderer& body);
};

}  // namespace game::Halvard::Garmentry
