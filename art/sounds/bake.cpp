/*
 * Renders each recipe of the four lists and writes it as a WAV file under its own name, levelled
 * to its own decibels.
 */
#include <fmt/core.h>

#include "art/kit/output.h"
#include "art/sounds/recipes.h"
#include "art/synth/wav.h"

namespace art {

void Bake(Output& out) {
    using namespace synth;
    for (const auto recipes : {ImpactRecipes(), ToolRecipes(), PlaceRecipes(), MusicRecipes()}) {
        for (const Recipe& recipe : recipes) {
            // Trimming would cut and fade a loop's ends, which have to meet.
            const Signal sound = recipe.playback == Playback::Loop ? recipe.make() : recipe.make().Trimmed();
            out.WriteBytes(fmt::format("sounds/{}.wav", recipe.name), EncodeWav(sound.Levelled(recipe.decibels)));
        }
    }
}

}  // namespace art
