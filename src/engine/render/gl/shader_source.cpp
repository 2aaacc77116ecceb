#include "engine/render/gl/shader_source.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <initializer_list>

#include "engine/core/color.h"
#include "engine/core/fault.h"

namespace engine::gl {
namespace {

using Words = std::vector<std::string_view>;
using Lighting = ShaderSource::Lighting;

// Brackets and commas count as gaps, so `uniform vec3 _Tint = vec3(1, 0.5, 0);` gives uniform,
// vec3, _Tint, vec3, 1, 0.5, 0. The words point into `line` and must not outlive its text.
Words Split(std::string_view line) {
    constexpr std::string_view kGaps = " \t\r=;,()";
    line = line.substr(0, line.find("//"));
    Words words;
    for (std::size_t start = line.find_first_not_of(kGaps); start != line.npos;) {
        const std::size_t end = line.find_first_of(kGaps, start);
        words.push_back(line.substr(start, end - start));
        start = line.find_first_not_of(kGaps, end);
    }
    return words;
}

/// Sets `value` to the choice called `word`. False if there is none.
template <class T>
bool Choose(std::string_view word, T& value, std::initializer_list<std::pair<std::string_view, T>> choices) {
    const auto choice = std::ranges::find(choices, word, &std::pair<std::string_view, T>::first);
    if (choice != choices.end()) value = choice->second;
    return choice != choices.end();
}

// The whole word must be a number: "0.5" passes, "0.5f" does not.
bool ReadNumber(std::string_view word, float& value) {
    return std::from_chars(word.begin(), word.end(), value).ptr == word.end();
}

bool ReadSwitch(std::string_view word, bool& value) {
    return Choose(word, value, {{"on", true}, {"off", false}});
}

bool ReadPragma(std::string_view name, std::string_view word, ShaderSource& source) {
    State& state = source.state;
    if (name == "lighting") {
        return Choose(word, source.lighting,
                      {{"vertex", Lighting::Vertex},
                       {"pixel", Lighting::Pixel},
                       {"none", Lighting::None},
                       {"encoded", Lighting::Encoded}});
    }
    if (name == "rim") return ReadNumber(word, source.rim);
    if (name == "blend") return Choose(word, state.blend, {{"alpha", Blend::Alpha}, {"additive", Blend::Additive}});
    if (name == "cull") return Choose(word, state.cull, {{"off", Cull::Off}, {"front", Cull::Front}});
    if (name == "stencil") return Choose(word, state.stencil, {{"mark", Stencil::Mark}, {"outside", Stencil::Outside}});
    if (name == "ztest") return Choose(word, state.depthTest, {{"always", DepthTest::Always}});
    // Records that the asset chose for itself, which keeps the device from deriving depth writes
    // from the blending.
    if (name == "zwrite") return source.setsDepthWrite = ReadSwitch(word, state.depthWrite);
    if (name == "zoffset") return ReadSwitch(word, state.depthOffset);
    if (name == "colorwrite") return ReadSwitch(word, state.colorWrite);
    return false;
}

/// `words` are: "uniform", the type, the name, and what an initialiser holds.
bool ReadUniform(const Words& words, ShaderSource::Uniform& uniform) {
    if (!Choose(words[1], uniform.components,
                {{"sampler2D", 0}, {"float", 1}, {"vec2", 2}, {"vec3", 3}, {"vec4", 4}})) {
        return false;
    }
    uniform.name = words[2];
    if (uniform.components == 0) {
        const std::string_view color = words.size() > 3 ? words[3] : "white";
        return Choose(color, uniform.fallback, {{"white", kWhite}, {"black", kBlack}, {"clear", kClear}});
    }
    // A vector's initialiser repeats its type as word 3, so its numbers start at word 4; a float's
    // number is word 3 itself.
    const std::size_t first = uniform.components == 1 ? 3 : 4;
    if (words.size() <= first) return true;
    for (int k = 0; k < uniform.components; ++k) {
        // Once the words run out the last one repeats, so `vec3(0.5)` sets all three components to
        // 0.5.
        if (!ReadNumber(words[std::min(first + k, words.size() - 1)], uniform.fallback[k])) return false;
    }
    return true;
}

bool ReadLine(std::string_view line, ShaderSource& source) {
    const Words words = Split(line);
    const auto startsWith = [&](std::string_view word) { return words.size() >= 3 && words[0] == word; };
    if (startsWith("#pragma")) return ReadPragma(words[1], words[2], source);
    if (startsWith("uniform")) {
        // GLSL ES allows no initialisers on uniforms, so the declaration is rebuilt without one.
        source.body += fmt::format("uniform {} {};", words[1], words[2]);
        return ReadUniform(words, source.uniforms.emplace_back());
    }
    // Needs three words, so `Move` must have its parameter on the same line to be noticed.
    if (startsWith("void") && words[1] == "Move") source.moves = true;
    source.body += line;
    return true;
}

}  // namespace

ShaderSource ShaderSource::Parse(std::string_view text, std::string_view path) {
    ShaderSource source;
    source.path = path;
    for (int number = 1; !text.empty(); ++number) {
        const std::string_view line = text.substr(0, text.find('\n'));
        // The last line may lack a newline, hence the limit.
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        if (!ReadLine(line, source))
            throw FatalError(fmt::format("{}:{}: cannot understand \"{}\"", path, number, line));
        source.body += '\n';
    }
    return source;
}

}  // namespace engine::gl
