#pragma once

#include <algorithm>
#include <vector>

#include "engine/physics/internal/shape.h"

namespace engine::physics {

/// The enabled shapes, in the order they woke. Those of one character or one piece of furniture wake together, so a
/// box round each run of them rejects most at a stroke, and unlike a tree it costs nothing to keep while they move.
class ShapeTable {
public:
    void Add(Shape& shape) { shapes_.push_back(&shape); }
    void Remove(Shape& shape) { std::erase(shapes_, &shape); }
    const std::vector<Shape*>& All() const { return shapes_; }

    /// Brings every shape up to date. Must come between any change and the next search.
    void Refresh() {
        bounds_.resize(shapes_.size());
        runs_.assign((shapes_.size() + kRun - 1) / kRun, Bounds());
        for (std::size_t i = 0; i < shapes_.size(); ++i) {
            shapes_[i]->Refresh();
            bounds_[i] = shapes_[i]->IsAbsent() ? Bounds() : shapes_[i]->WorldBounds();
            runs_[i / kRun].Enclose(bounds_[i]);
        }
    }

    /// Calls `visit(Shape&)` for each shape whose box passes `reaches(const Bounds&)`.
    template <class Reaches, class Visit>
    void Search(Reaches&& reaches, Visit&& visit) const {
        for (std::size_t run = 0; run < runs_.size(); ++run) {
            if (!reaches(runs_[run])) continue;
            for (std::size_t i = run * kRun, end = std::min(i + kRun, shapes_.size()); i < end; ++i)
                if (reaches(bounds_[i]) && !shapes_[i]->IsAbsent()) visit(*shapes_[i]);
        }
    }

    template <class Visit>
    void ForEachWithin(const Bounds& region, Visit&& visit) const {
        Search([region](const Bounds& bounds) { return region.Overlaps(bounds); }, visit);
    }

private:
    static constexpr std::size_t kRun = 16;

    std::vector<Shape*> shapes_;
    std::vector<Bounds> bounds_;
    std::vector<Bounds> runs_;
};

}  // namespace engine::physics
