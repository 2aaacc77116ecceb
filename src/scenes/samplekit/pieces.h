// What the sample kit's scene is put together from.
#pragma once

#include "game/outfits/samplekit/fake_loader.h"
#include "game/outfits/samplekit/ui_customization_demo.h"
#include "scenes/common/prelude.h"

namespace scenes::samplekit {

// NOLINTBEGIN(google-build-using-namespace): this scene is written in the kit's words
using namespace Ostrel::Lumaform::Customization;
using namespace Ostrel::Lumaform::Customization::UI;
// NOLINTEND(google-build-using-namespace)

/// Gives the loader both dolls and everything that was baked for them. Materials of one name become one material.
void StockLoader(World& world, FakeLoader& loader);

UICustomizationDemo& AddScreen(World& world);

/// Its right edge is so many units from that of `parent`.
UIColorPicker& AddColorPicker(Object& parent, float right);

/// A blot of colour in a rim, to click. Returns the blot, whose parent is the button.
UiImage& AddSwatch(Object& parent, std::string name, Vec2 place, float diameter);

}  // namespace scenes::samplekit
