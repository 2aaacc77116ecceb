// Small flat drawings for the interface's pictures. Each is painted round the origin of a `Pen`.
#pragma once

#include <initializer_list>

#include "art/kit/canvas.h"

namespace art {

/// Paints on a canvas with its own origin, scale and tilt.
class Pen {
public:
    Pen(Canvas& canvas, Vec2 origin, float scale = 1, float degrees = 0)
        : canvas_(canvas), origin_(origin), scale_(scale), degrees_(degrees) {}

    /// A pen for a drawing within this one's.
    Pen At(Vec2 origin, float scale = 1, float degrees = 0) const;

    const Pen& Fill(const Stencil& shape, Color color, float feather = 1) const;
    /// Lit from above, with a rounded shade along its underside.
    const Pen& Solid(const Stencil& shape, Color color, float depth = 10) const;
    /// A soft shadow below it.
    const Pen& Shadow(const Stencil& shape) const;
    /// A white border and a shadow, to be painted over.
    const Pen& Sticker(const Stencil& shape, float border = 7) const;
    const Pen& Shine(Vec2 center, Vec2 radii, float degrees = 35) const;

private:
    Vec2 ToCanvas(Vec2 point) const;
    Stencil Placed(const Stencil& shape) const;

    Canvas& canvas_;
    Vec2 origin_;
    float scale_;
    float degrees_;
};

Stencil Corners(std::initializer_list<Vec2> points, float rounding = 0);

// These three are about 200 across.
void DrawDuck(const Pen& pen);
void DrawTomato(const Pen& pen);
void DrawEgg(const Pen& pen);
/// 340 by 150.
void DrawCloud(const Pen& pen);
/// 600 long, flying to the right.
void DrawAirliner(const Pen& pen);
/// A holidaymaker's head, 150 across, with his hat on.
void DrawTouristHead(const Pen& pen);
/// The whole of him, 400 tall, with his arms in the air.
void DrawTourist(const Pen& pen);
/// 360 tall.
void DrawRobot(const Pen& pen);
/// 220 tall, standing on the origin.
void DrawStamp(const Pen& pen, Color color, std::string_view icon);

}  // namespace art
