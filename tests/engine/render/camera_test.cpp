/*
 * Renders small scenes of coloured cubes and compares pixels with what the camera's settings and
 * its conversions between world and screen promise. The fixture supplies the camera, a display of
 * 320 by 240 and the captured picture. Tests change settings between looks, and each look must
 * show the state of that moment. Screen points are in pixels from the lower left corner, with the
 * depth as third value.
 */
#include "engine/assets/texture.h"
#include "engine/render/overlay.h"
#include "engine/render/render_scene.h"
#include "picture_test.h"

namespace test {
namespace {

using namespace engine;
using CameraTest = PictureTest;

constexpr auto kHidden = static_cast<Layer>(20);

TEST_F(CameraTest, RaysAndScreenPointsAgreeWithThePicture) {
    camera.GetObject().SetEuler({5, -10, 0});
    const Vec3 upperRight{1, 1.5f, 0};
    AddCube(upperRight, kRed, 0.2f);

    const Vec3 onScreen = camera.WorldToScreenPoint(upperRight);
    // Right of and above the middle of the picture, which is at (160, 120).
    EXPECT_GT(onScreen.x, 160);
    EXPECT_GT(onScreen.y, 120);
    EXPECT_THAT(ColorAt(upperRight), Shows(kRed));
    const Ray ray = camera.ScreenPointToRay(onScreen);
    // Going to the screen and back must meet the same point, at its true distance along the ray.
    EXPECT_THAT(ray.At(glm::distance(ray.origin, upperRight)), IsNear(upperRight, 0.001f));
}

TEST_F(CameraTest, ANarrowScreenSeesAsFarToTheSidesAsTheShapeItWasFramedForAndAWideOneKeepsItsHeight) {
    camera.narrowestAspect = 16.0f / 9;
    const Vec3 edge{5 * std::tan(Radians(30.0f)) * 16 / 9, 0, 0};  // at the side of a 16:9 picture
    const Vec3 top{0, 5 * std::tan(Radians(30.0f)), 0};
    const struct {
        Int2 window;
        float edgeX, topY;
    } cases[] = {{{320, 240}, 320, 210}, {{320, 180}, 320, 180}, {{420, 180}, 370, 180}};
    for (const auto& [window, edgeX, topY] : cases) {
        display.windowSize = window;
        EXPECT_NEAR(camera.WorldToScreenPoint(edge).x, edgeX, 0.5f) << window.x;
        EXPECT_NEAR(camera.WorldToScreenPoint(top).y, topY, 0.5f) << window.x;
    }
}

TEST_F(CameraTest, AWindowShowsWhatIsSeenThroughItStretchedToThePicture) {
    // Off to the upper right, turned away and leaning: nothing like the camera's own view.
    const Camera::Window window{.corner = {0.5f, 0.2f, -3}, .across = {1.2f, 0, 0.4f}, .up = {0, 0.9f, 0.3f}};
    camera.window = window;
    const Vec3 middle = window.corner + (window.across + window.up) / 2.0f;
    // Twice as far from the eye on the same ray, so it falls on the same pixel as the middle of
    // the window, with double the depth.
    const Vec3 beyond = camera.GetObject().Position() + (middle - camera.GetObject().Position()) * 2.0f;
    AddCube(beyond, kRed, 0.3f);

    const Vec3 corners[] = {window.corner, window.corner + window.across, window.corner + window.up};
    const Vec2 pictureCorners[] = {{0, 0}, {320, 0}, {0, 240}};
    for (int i = 0; i < 3; ++i)
        EXPECT_THAT(Vec2(camera.WorldToScreenPoint(corners[i])), IsNear(pictureCorners[i], 0.01f));
    EXPECT_THAT(camera.WorldToScreenPoint(beyond),
                IsNear(Vec3(160, 120, 2 * camera.WorldToScreenPoint(middle).z), 0.01f));
    EXPECT_THAT(ColorAt(beyond), Shows(kRed));
    const Ray ray = camera.ScreenPointToRay({160, 120});
    EXPECT_THAT(ray.At(glm::distance(ray.origin, middle)), IsNear(middle, 0.001f));
}

TEST_F(CameraTest, DrawsOnlyWhatIsShownInViewAndOnItsLayers) {
    camera.layers = LayerMask::All().Without({kHidden});
    AddCube({}, kGreen);
    // The next three stand between the camera and the green cube and would cover it if they were
    // drawn. The last two are behind the camera and far off to the side.
    AddCube({0, 0, -1}, kRed).GetObject().SetLayer(kHidden);
    AddCube({0, 0, -1}, kRed).SetEnabled(false);
    AddCube({0, 0, -1}, kRed).forcedOff = true;
    AddCube({0, 0, -8}, kRed);
    AddCube({20, 0, 0}, kRed);

    EXPECT_THAT(ColorAt({}), Shows(kGreen));
    EXPECT_EQ(graphics.Stats().drawCalls, 1);
    // One cube has six faces of two triangles, so nothing else was sent to be drawn.
    EXPECT_EQ(graphics.Stats().triangles, 12);
}

TEST_F(CameraTest, ADepthOnlyCameraDrawsOverLowerOnesAndAClearingOneHidesThem) {
    camera.layers = {Layer::Default};
    AddCube({}, kGreen, 3);
    // Lies behind the green cube. It shows only if the second camera clears the depth while
    // keeping the colours.
    AddCube({0, 0, 5}, kRed).GetObject().SetLayer(kHidden);
    Camera& hands = camera.GetObject().NewChild("Hands").Add<Camera>();
    hands.layers = {kHidden};
    hands.background = kBlue;
    hands.clear = Camera::Clear::DepthOnly;
    hands.depth = 1;
    EXPECT_THAT(ColorAt({}), Shows(kRed));
    EXPECT_THAT(ColorAt({1, 0, 0}), Shows(kGreen));

    hands.clear = Camera::Clear::Background;
    EXPECT_THAT(ColorAt({1, 0, 0}), Shows(kBlue));
    // Now it draws first, and the main camera clears and covers what it drew.
    hands.depth = -1;
    EXPECT_THAT(ColorAt({}), Shows(kGreen));
}

TEST_F(CameraTest, ARenderTextureShowsThisFramesViewTheRightWayUp) {
    camera.layers = {Layer::Default};
    Camera& scanner = world.NewObject("Scanner", {0, 0, -2}).Add<Camera>();
    scanner.layers = {kHidden};
    scanner.background = kBlue;
    // Higher than the main camera's, yet its picture has to be ready before the main camera shows
    // it in the same frame.
    scanner.depth = 5;
    scanner.targetTexture = Texture::RenderTarget(64, 64);
    // Fills one corner alone, so a picture upside down or mirrored would put red in the wrong
    // place. The main camera does not see this layer, so any red comes from the texture.
    AddCube({0.6f, 0.6f, 0}, kRed).GetObject().SetLayer(kHidden);
    AddCube({0, 0, 1}, kWhite, 2).SharedMaterial()->SetTexture(kMainTexture, scanner.targetTexture);

    EXPECT_THAT(ColorAt({0.5f, 0.5f, 0}), Shows(kRed));
    EXPECT_THAT(ColorAt({0.5f, -0.5f, 0}), Shows(kBlue));
    EXPECT_THAT(ColorAt({-0.5f, 0.5f, 0}), Shows(kBlue));
}

/// A strip one pixel wide, of which a clip rectangle leaves ten.
struct Hairline final : ScreenOverlay {
    void Fill(Overlay& overlay) override {
        overlay.SetStyle({.clip = Rect{{0, 20}, {320, 30}}});
        // Centred on 11.5 with half a pixel to either side, it covers column 11 from 0 to 200, and
        // the clip keeps rows 20 to 29.
        overlay.AddSprite({11.5f, 100, 0}, {0.5f, 0, 0}, {0, 100, 0}, Pack(kBlue));
    }
};

TEST_F(CameraTest, ALowerResolutionBlursTheSceneButNeitherStretchesItNorTouchesTheOverlay) {
    Hairline hairline;
    Service<RenderScene>().SetScreenOverlay(&hairline);
    AddCube({}, kRed, 2);
    const int sharp = PixelsOf(kRed);

    for (const int quality : {0, Display::kSmoothQuality}) {
        display.qualityLevel = quality;
        display.SetResolution({240, 20});
        // A quarter of the window in both directions, so the shape of the picture is kept.
        EXPECT_EQ(display.RenderSize(), Int2(80, 60));
        // Blurred edges are no longer pure red, so some pixels drop out of the count, but not so
        // many that the cube has shrunk.
        EXPECT_THAT(PixelsOf(kRed), testing::AllOf(testing::Lt(sharp), testing::Gt(sharp * 0.85)));
        EXPECT_THAT(ColorAt({0.9f, 0.9f, -1}), Shows(kRed));
        EXPECT_THAT(ColorAt({1.1f, 0, -1}), Shows(kBlack));
        EXPECT_THAT(ColorAt({0, 1.1f, -1}), Shows(kBlack));
        // The overlay is drawn at full resolution: scaled up with the scene, a strip this thin
        // would not keep its ten pure pixels.
        EXPECT_EQ(PixelsOf(kBlue), 10);
        EXPECT_THAT(graphics.Capture().GetPixel(11, 25), Shows(kBlue));
    }
}

TEST_F(CameraTest, OnlyTheHighestQualitySmoothsEdges) {
    AddCube({}, kRed).GetObject().SetEuler({0, 0, 20});
    // Whatever is neither pure red nor pure black is a blend at an edge. The cube is tilted, so
    // its edges cut through pixels.
    const auto mixedPixels = [this] { return 320 * 240 - PixelsOf(kRed) - PixelsOf(kBlack); };
    display.qualityLevel = 1;
    EXPECT_EQ(mixedPixels(), 0);
    display.qualityLevel = 2;
    EXPECT_GT(mixedPixels(), 50);
}

}  // namespace
}  // namespace test
