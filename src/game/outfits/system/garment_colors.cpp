/*
 * Reads and paints garment colours, touching only materials whose name puts them in the Outfit
 * class when it paints or searches. Reading and painting both pair the n-th colour with the n-th
 * name in kGarmentColorProperties, so colours read from one garment fit another; entries past the
 * fifth are ignored.
 */
#include "game/outfits/system/garment_colors.h"

#include <algorithm>

#include "engine/assets/material.h"
#include "engine/render/renderer.h"
#include "game/outfits/system/naming.h"

namespace game::Halvard::Garmentry {

bool IsRecolourable(const std::shared_ptr<Material>& material) {
    return material && ClassOfMaterial(material->name) == MaterialClass::Outfit;
}

std::shared_ptr<Material> LastOutfitMaterial(Renderer& renderer) {
    const Materials& materials = renderer.OwnMaterials();
    const auto last = std::find_if(materials.rbegin(), materials.rend(), IsRecolourable);
    return last == materials.rend() ? nullptr : *last;
}

void ReadGarmentColors(const Material& material, std::span<Color> colors) {
    // Each present value goes in as the fallback for a property that the material lacks, so
    // `colors` should hold sensible values beforehand.
    for (std::size_t i = 0; i < std::min(colors.size(), kGarmentColorProperties.size()); ++i)
        colors[i] = material.GetColor(kGarmentColorProperties[i], colors[i]);
}

void PaintGarment(Object& garment, std::span<const Color> colors) {
    garment.ForEachInChildren<Renderer>(Among::All, [colors](Renderer& renderer) {
        for (const auto& material : renderer.OwnMaterials()) {
            if (!IsRecolourable(material)) continue;
            for (std::size_t i = 0; i < std::min(colors.size(), kGarmentColorProperties.size()); ++i)
                material->SetColor(kGarmentColorProperties[i], colors[i]);
        }
    });
}

}  // namespace game::Halvard::Garmentry
