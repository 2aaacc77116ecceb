/*
 * Bakes the interface's coloured pictures: each helper returns a finished canvas, and BakePictures
 * gives it a file name. The logo and the postcards are drawn elsewhere and only started from here.
 */
#include "art/ui/pictures.h"

#include "art/kit/output.h"
#include "art/kit/palette.h"
#include "art/ui/cartoons.h"
#include "art/ui/logo.h"
#include "art/ui/postcards.h"

namespace art {
namespace {

// The sheet is clear but already has the colour of the drawing's edge, which is why the white
// cloud passes its own.
Canvas CutOut(Int2 size, void (*draw)(const Pen&), Color edge = kShade) {
    Canvas sheet(size.x, size.y, WithAlpha(edge, 0));
    draw(Pen(sheet, sheet.Center()));
    return sheet;
}

Canvas Sky() {
    Canvas sheet(8, 128);
    return sheet.Set(LinearGradient({0, sheet.Size().y}, Rgb(0x3A8FEA), {0, 0}, Rgb(0xB5E6FF)));
}

/// White, to be tinted: solid on the left and clear on the right.
Canvas Fade() {
    Canvas sheet(256, 8);
    return sheet.Set([width = sheet.Size().x](Vec2 at) {
        // Solid for the first 40% of the width; at x 179 of 256 the alpha has dropped to a half.
        return WithAlpha(engine::kWhite, 1 - SmoothStep(0.4f, 1.0f, at.x / width));
    });
}

}  // namespace

void BakePictures(const Output& out) {
    constexpr Int2 kAmmunitionSize{248, 248};
    out.Write("ui/ammunition_duck.png", CutOut(kAmmunitionSize, DrawDuck));
    out.Write("ui/ammunition_tomato.png", CutOut(kAmmunitionSize, DrawTomato));
    out.Write("ui/ammunition_egg.png", CutOut(kAmmunitionSize, DrawEgg));
    out.Write("ui/cloud.png", CutOut({360, 180}, DrawCloud, kWhite));
    out.Write("ui/fade.png", Fade());
    out.Write("ui/sky.png", Sky());
    out.Write("ui/logo.png", Logo());
    BakePostcards(out);
}

}  // namespace art
