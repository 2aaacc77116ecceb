// What can be asked about the demo props.
#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/assets/texture.h"
#include "game/demo/painter.h"
#include "playtest/state.h"
#include "playtest/vocabulary.h"

namespace playtest {
namespace {

/// The share of its mask that is clear, 0..1.
Json Wiped(Object& object) {
    const Ref<game::Painter> painter = object.GetInChildren<game::Painter>();
    if (!painter || !painter->MaskTexture()) return {};
    const std::span<const Pixel> pixels = painter->MaskTexture()->image.Pixels();
    return Rounded(static_cast<float>(std::ranges::count(pixels, Pixel())) / static_cast<float>(pixels.size()));
}

}  // namespace

void AddPropsState(Vocabulary& vocabulary) {
    vocabulary.properties.insert({"wiped", Wiped});
}

}  // namespace playtest
