// Speaks every line of data/voices/SPEAKER.json, once for each of the file's takes, into
// voices/SPEAKER/LIST_INDEX_TAKE.wav.
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <filesystem>

#include "art/kit/output.h"
#include "art/synth/wav.h"
#include "art/voices/cast.h"

namespace art {
namespace {

void BakeSpeaker(const Output& out, const std::string& speaker) {
    // Malformed JSON throws here, as does a missing "takes" or "lists" below.
    const auto script = nlohmann::json::parse(out.ReadData(fmt::format("voices/{}.json", speaker)));
    // Each take has to be one that Speak knows, or the bake ends with a fatal error.
    for (const std::string& take : script.at("takes").get<std::vector<std::string>>()) {
        for (const auto& [list, lines] : script.at("lists").items()) {
            // The index counts from 0 within its list, so inserting a line renames the recordings
            // of those after it.
            for (std::size_t index = 0; index < lines.size(); ++index) {
                out.WriteBytes(fmt::format("voices/{}/{}_{}_{}.wav", speaker, list, index, take),
                               synth::EncodeWav(synth::Speak(take, lines[index]), synth::WavEncoding::MuLaw));
            }
        }
    }
}

}  // namespace

void Bake(Output& out) {
    for (const auto& file : std::filesystem::directory_iterator(out.DataFolder() + "/voices")) {
        // The file's stem is the speaker: guard.json fills voices/guard. Subfolders are not
        // searched.
        if (file.path().extension() == ".json") BakeSpeaker(out, file.path().stem());
    }
}

}  // namespace art
