#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine::physics {

class Shape;

/// Remembers who touches whom from step to step, and tells the listeners what has changed. A contact is kept once
/// for each side that listens.
class ContactLog {
public:
    enum class Kind { Trigger, Collision };

    explicit ContactLog(Kind kind) : kind_(kind) {}

    bool Touched(const Shape& self, const Shape& other) const;
    /// They touch in this step. May be said more than once.
    void Record(Shape& self, Shape& other, Vec3 point = {}, Vec3 normal = {});
    /// Whatever touched in the last step still does.
    void RecordAllAgain();
    /// Compares this step's records with the last. Calls nobody.
    void CloseStep();
    void Announce();
    /// Ends the contacts of a shape that is going away, at once.
    void Drop(const Shape& shape);

private:
    enum class Phase : std::uint8_t { Begins, Lasts, Ends, Over };

    struct Contact {
        std::uint64_t key;
        Shape* self;  ///< both dangle once it is over
        Shape* other;
        Vec3 point;
        Vec3 normal;
        Phase phase;
    };

    static std::uint64_t Key(const Shape& self, const Shape& other);
    void Tell(Contact contact) const;

    Kind kind_;
    std::vector<Contact> contacts_;  ///< by key, and never resized while listeners run
    std::vector<Contact> recorded_;  ///< by key
};

}  // namespace engine::physics
