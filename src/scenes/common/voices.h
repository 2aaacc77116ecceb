// The spoken lines: their texts are in data/voices/, and the baker records them.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"

namespace scenes {

/// For a speaker with one voice, both clips are the same.
struct VoiceLine {
    std::shared_ptr<const engine::Sound> femaleVoice;
    std::shared_ptr<const engine::Sound> maleVoice;
    std::string subtitle;
};

/// Everything that one speaker can say. A malformed file or an unknown list is a fatal error that names the file.
class VoiceScript {
public:
    /// "passenger", "robot" or "aircraft".
    explicit VoiceScript(std::string speaker);

    /// In the writer's order, as any record that has the three fields of a `VoiceLine`.
    template <class Line = VoiceLine>
    std::vector<Line> Lines(std::string_view list) const {
        std::vector<Line> lines;
        for (const VoiceLine& line : Load(list)) lines.push_back({line.femaleVoice, line.maleVoice, line.subtitle});
        return lines;
    }

    /// For the lists of one line.
    VoiceLine FirstLine(std::string_view list) const { return Load(list).front(); }

private:
    std::vector<VoiceLine> Load(std::string_view list) const;
    std::string Path() const;

    std::string speaker_;
    std::string femaleTake_;
    std::string maleTake_;
    std::map<std::string, std::vector<std::string>, std::less<>> subtitles_;  ///< by list
};

/// A source for speech, heard equally well from anywhere.
engine::AudioSource& AddVoiceSource(engine::Object& object);

}  // namespace scenes
