#pragma once

#include <optional>
#include <string>
#include <vector>

namespace view {

/// The command line. Vectors are given as "x,y,z".
struct Options {
    std::vector<std::string> models;
    std::string output = "view.png";
    std::string assets;

    std::vector<float> eye;
    std::vector<float> target;
    std::vector<float> yaws{0};
    float pitch = 10;
    float distance = 0;
    float fieldOfView = 30;
    std::string size;
    int columns = 0;
    std::string background = "#FFF1DC";

    std::vector<std::string> shapes;
    std::vector<std::string> properties;
    std::vector<std::string> hidden;
    std::vector<std::string> turns;
    std::string clip;
    std::vector<float> times;
    int frames = 8;
    bool timed = false;
};

/// Fills `options`. Gives the exit status when the program is to end at once, having said why.
std::optional<int> ParseOptions(int argc, char** argv, Options& options);

}  // namespace view
