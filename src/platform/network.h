#pragma once

#include <optional>

namespace platform {

enum class Reachability { None, Carrier, Lan };

/// Whether the internet can be reached. By itself it always can; a platform derives from it to ask the system.
class Network {
public:
    virtual ~Network() = default;

    Reachability Current() const { return forced_ ? *forced_ : Detect(); }
    bool IsOnline() const { return Current() != Reachability::None; }
    /// Answers this from now on, whatever the system says. Given nothing, listens to the system again.
    void Force(std::optional<Reachability> reachability) { forced_ = reachability; }

private:
    virtual Reachability Detect() const { return Reachability::Lan; }

    std::optional<Reachability> forced_;
};

}  // namespace platform
