// bench [FIGURE...]: measures those figures, or all, and prints one name=value a line.
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <exception>
#include <span>
#include <string_view>
#include <vector>

#include "figures.h"

namespace {

struct Figure {
    std::string_view name;
    double (*measure)();
};

constexpr std::array kFigures{
    Figure{"ragdolls8_ms", [] { return bench::RagdollsMs(8); }},
    Figure{"ragdolls64_ms", [] { return bench::RagdollsMs(64); }},
};

int Usage(std::string_view unknown) {
    fmt::print(stderr, "bench: there is no figure \"{}\"; there are:", unknown);
    for (const Figure& figure : kFigures) fmt::print(stderr, " {}", figure.name);
    fmt::print(stderr, "\n");
    return 2;
}

int Print(std::span<const Figure> figures) {
    for (const Figure& figure : figures) {
        try {
            fmt::print("{}={:.3f}\n", figure.name, figure.measure());
            std::fflush(stdout);
        } catch (const std::exception& failure) {
            fmt::print(stderr, "bench: {}: {}\n", figure.name, failure.what());
            return 1;
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<Figure> chosen;
    for (const std::string_view name : std::span(argv, argc).subspan(1)) {
        const auto* figure =
            std::find_if(kFigures.begin(), kFigures.end(), [name](const Figure& f) { return f.name == name; });
        if (figure == kFigures.end()) return Usage(name);
        chosen.push_back(*figure);
    }
    return chosen.empty() ? Print(kFigures) : Print(chosen);
}
