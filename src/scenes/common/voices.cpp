/*
 * Reads a speaker's script once, when the object is made, and keeps the subtitles by list. Each
 * later request looks up a list and loads two sounds for every subtitle in it. The take names
 * settled at the start become the last part of those sounds' file names.
 */
#include "scenes/common/voices.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/assets/assets.h"
#include "engine/scene/world.h"
#include "scenes/common/data_file.h"

namespace scenes {

VoiceScript::VoiceScript(std::string speaker) : speaker_(std::move(speaker)) {
    ReadDataFile(Path(), [this](const nlohmann::json& script) {
        const auto& takes = script.at("takes");
        // A single take lends its own name to the files, while any other count uses the fixed
        // names "female" and "male".
        femaleTake_ = takes.size() == 1 ? takes.at(0).get<std::string>() : "female";
        maleTake_ = takes.size() == 1 ? femaleTake_ : "male";
        script.at("lists").get_to(subtitles_);
    });
}

std::vector<VoiceLine> VoiceScript::Load(std::string_view list) const {
    const auto found = subtitles_.find(list);
    auto& assets = engine::Service<engine::Assets>();
    // An empty list is refused as well, so `FirstLine` can take the front of what it gets.
    if (found == subtitles_.end() || found->second.empty()) {
        throw engine::FatalError(fmt::format("{}: there are no lines for \"{}\"", assets.PathOf(Path()), list));
    }
    std::vector<VoiceLine> lines;
    for (const std::string& subtitle : found->second) {
        // The line is added after its sounds are loaded, so `lines.size()` is still its index,
        // counted from 0.
        const auto recording = [&](std::string_view take) {
            return assets.LoadSound(fmt::format("voices/{}/{}_{}_{}.wav", speaker_, list, lines.size(), take));
        };
        lines.push_back({recording(femaleTake_), recording(maleTake_), subtitle});
    }
    return lines;
}

std::string VoiceScript::Path() const {
    return fmt::format("voices/{}.json", speaker_);
}

engine::AudioSource& AddVoiceSource(engine::Object& object) {
    auto& source = object.Add<engine::AudioSource>();
    source.group = engine::MixerGroup::Voices;
    return source;
}

}  // namespace scenes
