#pragma once

#include <map>
#include <string>
#include <string_view>

namespace scenes {

/// What the till pays for contraband and what the shop asks for its wares, from data/prices.json. Garments have their
/// prices in the wardrobe. A malformed file, or a thing that is not in it, is a fatal error.
class Prices {
public:
    Prices();

    int Of(std::string_view thing) const;

private:
    std::map<std::string, int, std::less<>> prices_;
};

}  // namespace scenes
