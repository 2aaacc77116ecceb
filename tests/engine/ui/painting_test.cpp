/*
 * Checks what the interface hands to the renderer, first as triangles and at last as pixels. Most
 * tests let Ui fill an overlay and count its vertices, batches or covered area; the final one
 * captures a whole picture. The overlay is reused between fills, so a fill has to replace what the
 * last one left.
 */
#include "engine/assets/texture.h"
#include "engine/render/graphics.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "platform/desktop/offscreen_context.h"
#include "ui_fixture.h"

namespace engine {
namespace {

class PaintingTest : public UiTest {
protected:
    /// Square pixels that the interface's triangles cover.
    float PaintedArea() {
        ui.Fill(overlay);
        const auto corner = [&](std::size_t i) { return overlay.vertices[overlay.indices[i]].position; };
        float area = 0;
        // Three indices make a triangle, and half the length of the cross product of two sides is
        // its area. Overlapping triangles count twice.
        for (std::size_t i = 0; i < overlay.indices.size(); i += 3) {
            area += glm::length(glm::cross(corner(i + 1) - corner(i), corner(i + 2) - corner(i))) / 2;
        }
        return area;
    }

    Overlay overlay;
};

TEST_F(PaintingTest, AFilledImageCoversItsShare) {
    auto& image = Box(canvas, {}).Add<UiImage>(Sprite{std::make_shared<Texture>(16, 16, kWhite)});
    for (const ImageFill fill : {ImageFill::Horizontal, ImageFill::Vertical, ImageFill::Radial}) {
        image.fill = fill;
        // Amounts outside 0 to 1 are clamped: -1 paints nothing, 0.375 paints 3750 of the 10000
        // square pixels, and 2 paints them all.
        for (const float amount : {-1.0f, 0.375f, 2.0f}) {
            image.SetFillAmount(amount);
            EXPECT_NEAR(PaintedArea(), 10000 * Clamp01(amount), 1);
        }
    }
}

TEST_F(PaintingTest, SpritesAndTextShareOneBatchAndASteadyAtlas) {
    for (int i = 0; i < 5; ++i) {
        Object& box = Box(canvas, {i * 100, 0});
        box.Add<UiImage>(Sprite{.texture = std::make_shared<Texture>(64, 64, kWhite), .border = {8, 8}});
        box.Add<Label>("Gate <b>7</b>", 10.0f + static_cast<float>(i));
    }
    ui.Fill(overlay);
    ASSERT_EQ(overlay.Batches().size(), 1U);
    // A bordered sprite is cut into nine quads, and the label has five visible glyphs, as neither
    // the space nor the tags give one: 5 * 14 * 4 = 280 vertices.
    EXPECT_EQ(overlay.VertexCount(), 5U * (9 + 5) * 4);

    const Texture& atlas = *overlay.Batches()[0].style.texture;
    const std::uint32_t revision = atlas.Revision();
    ui.Fill(overlay);
    // A second fill of the same content must find its sprites and glyphs in the atlas and write
    // nothing.
    EXPECT_EQ(atlas.Revision(), revision);
}

TEST_F(PaintingTest, NoGlyphIsLostWhenTheAtlasOverflows) {
    Box(canvas, {}).Add<Label>("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", 320.0f);
    ui.Fill(overlay);
    EXPECT_EQ(overlay.VertexCount(), 52U * 4);
}

TEST_F(PaintingTest, ThePictureShowsSpritesUprightTintedAndClipped) {
    const auto flag = std::make_shared<Texture>(64, 64, kWhite);
    flag->image.FillBlock({0, 32}, {64, 32}, Rgb(0xFF0000));
    auto& window = Box(canvas, {}, {50, 100}).Add<ScrollView>();
    // The box is 100 wide but its window 50, so the pixel at x = 75 stays black. Half-transparent
    // white over black gives 0.5.
    Box(window.GetObject(), {}).Add<UiImage>(Sprite{flag}, WithAlpha(kWhite, 0.5f));

    const platform::OffscreenContext context;
    const Image picture = Graphics(world).Capture();
    EXPECT_THAT(picture.GetPixel(25, 25), test::IsNear(Color(0.5f, 0.5f, 0.5f, 1), 0.02f));
    EXPECT_THAT(picture.GetPixel(25, 75), test::IsNear(Color(0.5f, 0, 0, 1), 0.02f));
    EXPECT_EQ(picture.GetPixel(75, 25), kBlack);
}

}  // namespace
}  // namespace engine
