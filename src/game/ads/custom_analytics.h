#pragma once

#include <string>

namespace game {

/// How the rules report what the player does.
class CustomAnalytics {
public:
    /// Sends an event without parameters. Blanks in its name become underscores.
    static void FirebaseEvent(std::string logEvent);
};

}  // namespace game
