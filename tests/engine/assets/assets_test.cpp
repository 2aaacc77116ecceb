/*
 * Tests the decoding of images, sounds and materials. Small files are made in memory, by
 * EncodePng, by Wav or as JSON text, written to the fixture's folder and loaded back through
 * assets. Pictures that DecodeImage cannot use come back empty, while a bad file loaded through
 * Assets is fatal, and its message names the file and the reason.
 */
#include "engine/assets/assets_test.h"

#include <algorithm>

#include "engine/assets/material.h"
#include "engine/assets/sound.h"
#include "engine/assets/texture.h"

namespace test {
namespace {

using namespace engine;
using testing::ElementsAre;

constexpr Color kRed{1, 0, 0, 1};

// Builds a WAV file at 8000 samples a second. Among the encodings, 1 is PCM, 3 is float and 7 is
// mu-law. Append copies integers as they lie in memory, so the result is right on a little-endian
// machine.
template <class Sample>
FileBytes Wav(std::uint16_t encoding, std::uint16_t channels, const std::vector<Sample>& samples) {
    FileBytes file = ToBytes("RIFF....WAVEfmt ");
    Append<std::uint32_t>(file, {16});
    Append<std::uint16_t>(file, {encoding, channels});
    Append<std::uint32_t>(file, {8000, 0});
    Append<std::uint16_t>(file, {0, sizeof(Sample) * 8});
    // The length is given because the text holds zero bytes: 4 for the name, 4 for the size, 1 of
    // data, 1 of padding, then the 4 of "data".
    Append(file, ToBytes({"LIST\1\0\0\0x\0data", 14}));  // an odd chunk to skip, with its padding
    Append<std::uint32_t>(file, {static_cast<std::uint32_t>(samples.size() * sizeof(Sample))});
    Append(file, samples);
    return file;
}

// The number lost must not exceed the file's size, or the subtraction wraps round.
FileBytes Cut(FileBytes file, std::size_t lost) {
    file.resize(file.size() - lost);
    return file;
}

TEST(Image, BlocksAreClippedAtTheEdges) {
    Image image(4, 3, kBlack);
    // Of columns 3 to 7 and rows -1 and 0, only pixel (3, 0) lies inside. The first block leaves
    // only its red pixel, at (0, 2), so 12 - 2 = 10 stay black.
    image.FillBlock({3, -1}, {5, 2}, kWhite);
    Image block(2, 2, kWhite);
    block.SetPixel(1, 0, kRed);
    image.WriteBlock({-1, 2}, block);
    image.WriteBlock({9, 0}, block);
    image.SetPixel(4, 1, kWhite);

    EXPECT_EQ(image.GetPixel(3, 0), kWhite);
    EXPECT_EQ(image.GetPixel(0, 2), kRed);
    EXPECT_EQ(std::ranges::count(image.Pixels(), ToPixel(kBlack)), 10);
}

TEST(Image, DownloadsAreDecodedOnlyWhenWholeAndSmallEnough) {
    Image image(8, 2, kWhite);
    image.SetPixel(1, 0, kRed);
    const FileBytes png = EncodePng(image);

    EXPECT_EQ(DecodeImage(png), image);
    EXPECT_FALSE(DecodeImage(png, 7));
    EXPECT_FALSE(DecodeImage(Cut(png, 20)));
    EXPECT_FALSE(DecodeImage(ToBytes("<html>")));
    EXPECT_FALSE(DecodeImage({}));
}

TEST(Jpeg, ComesOutTheRightWayUpAndOneThatLiesIsRefused) {
    const Assets seeds(FIXTURES "/../../fuzz/seeds");
    for (const char* name : {"baseline.jpg", "progressive.jpg"}) {  // red at the top, blue at the bottom
        const std::optional<Image> image = DecodeImage(seeds.ReadBytes(name));
        ASSERT_TRUE(image) << name;
        // Rows are stored from the bottom, so 15 is the top of a picture 16 high. The margin
        // allows for lossy colours.
        EXPECT_GT(image->GetPixel(8, 15).r, 0.8f);
        EXPECT_GT(image->GetPixel(8, 0).b, 0.8f);
    }
    EXPECT_FALSE(DecodeImage(seeds.ReadBytes("overlong_huffman_table.jpg")));
}

// Bytes from another encoder matter here: EncodePng and DecodeImage could both be upside down and
// still agree with each other.
TEST(Image, TheTopRowOfAFileIsTheLastInMemory) {
    // One pixel wide, white above black; written by another program.
    const FileBytes png{0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48,
                        0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x02, 0x08, 0x00, 0x00, 0x00,
                        0x00, 0xBC, 0xEA, 0xE9, 0xFB, 0x00, 0x00, 0x00, 0x0C, 0x49, 0x44, 0x41, 0x54, 0x78,
                        0x9C, 0x63, 0xF8, 0xCF, 0xC0, 0x00, 0x00, 0x03, 0x01, 0x01, 0x00, 0xC9, 0xFE, 0x92,
                        0xEF, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
    const std::optional<Image> image = DecodeImage(png);
    ASSERT_TRUE(image);
    EXPECT_THAT(image->Pixels(), ElementsAre(ToPixel(kBlack), ToPixel(kWhite)));
}

TEST_F(AssetsTest, AMaterialIsReadFromJsonAndSharesItsTextures) {
    Write("dirt.png", EncodePng(Image(2, 2)));
    Write("Glass.json", ToBytes(R"({"shader": "Figure", "transparent": true, "floats": {"_Shine": 2},
        "colors": {"_Tint": [1, 0, 0]}, "vectors": {"_Offset": [3, 4]}, "textures": {"_Dirt": "dirt.png"}})"));

    const auto glass = assets.LoadMaterial("Glass");
    EXPECT_EQ(glass->name, "Glass");
    EXPECT_EQ(glass->shader, "Figure");
    EXPECT_EQ(glass->queue, Material::kTransparentQueue);
    // Three numbers leave alpha at 1, and below, two leave the rest of the vector at 0.
    EXPECT_EQ(glass->GetColor("_Tint"), kRed);
    EXPECT_EQ(glass->GetVector("_Offset"), Vec4(3, 4, 0, 0));
    // The same pointer, so the material shares the loaded texture and has no copy of its own.
    EXPECT_EQ(glass->GetTexture("_Dirt"), assets.LoadTexture("dirt.png"));

    // A copy can be changed without touching the material that assets hands out.
    glass->Copy()->SetFloat("_Shine", 5);
    EXPECT_EQ(assets.LoadMaterial("Glass")->GetFloat("_Shine"), 2);
}

TEST_F(AssetsTest, WavSamplesOfAnyKindBecomeSixteenBits) {
    Write("8.wav", Wav<std::uint8_t>(1, 1, {128, 0, 192}));
    Write("16.wav", Wav<std::int16_t>(1, 2, {1, -2, 3, -4}));
    Write("32.wav", Wav<std::int32_t>(1, 1, {-0x10000, 0x20000}));
    Write("mu.wav", Wav<std::uint8_t>(7, 1, {0xFF, 0x80, 0x00, 0x6F}));
    Write("float.wav", Wav<float>(3, 1, {0, -3, 1}));

    // 8-bit samples are centred on 128, so 192 gives 64 * 256 = 16384.
    EXPECT_THAT(assets.LoadSound("8.wav")->samples, ElementsAre(0, -32768, 16384));
    EXPECT_THAT(assets.LoadSound("16.wav")->samples, ElementsAre(1, -2, 3, -4));
    // Four samples in two channels are two moments in time.
    EXPECT_FLOAT_EQ(assets.LoadSound("16.wav")->Length(), 2.0f / 8000);
    // Keeps the upper 16 of the 32 bits.
    EXPECT_THAT(assets.LoadSound("32.wav")->samples, ElementsAre(-1, 2));
    // 0x6F inverted is 0x90: sign set, exponent 1, mantissa 0, so (132 << 1) - 132 = 132, negated.
    EXPECT_THAT(assets.LoadSound("mu.wav")->samples, ElementsAre(0, 32124, -32124, -132));
    // -3 is clamped to -1 before scaling by 32767.
    EXPECT_THAT(assets.LoadSound("float.wav")->samples, ElementsAre(0, -32767, 32767));
}

TEST_F(AssetsTest, OggIsDecoded) {
    const auto tone = Assets(FIXTURES).LoadSound("tone.ogg");  // a quarter of a second at half volume
    EXPECT_NEAR(tone->Length(), 0.25f, 0.001f);
    // Half of 32768, with room for lossy compression.
    EXPECT_NEAR(std::ranges::max(tone->samples), 16384, 2500);
}

TEST_F(AssetsTest, ABadFileIsFatalAndSaysWhichAndWhy) {
    // Three samples declare 6 bytes of data, and 4 are left.
    Write("cut.wav", Cut(Wav<std::int16_t>(1, 1, {1, 2, 3}), 2));
    Write("packed.wav", Wav<std::int16_t>(2, 1, {1}));
    Write("cut.ogg", Cut(Assets(FIXTURES).ReadBytes("tone.ogg"), 50));
    Write("cut.png", Cut(EncodePng(Image(9, 9)), 20));
    Write("Odd.json", ToBytes(R"({"floats": {"_X": "one"}})"));
    Write("Cut.json", ToBytes(R"({"floats": )"));
    Write("Flat.json", ToBytes(R"({"colors": {"_Tint": 1}})"));
    Write("Sure.json", ToBytes(R"({"transparent": "yes"})"));

    EXPECT_THAT([&] { assets.LoadModel("absent.glb"); }, IsRefused("absent.glb", "No such file"));
    EXPECT_THAT([&] { assets.LoadSound("cut.wav"); }, IsRefused("cut.wav", "truncated"));
    EXPECT_THAT([&] { assets.LoadSound("packed.wav"); }, IsRefused("packed.wav", "PCM"));
    EXPECT_THAT([&] { assets.LoadSound("cut.ogg"); }, IsRefused("cut.ogg", "truncated"));
    EXPECT_THAT([&] { assets.LoadTexture("cut.png"); }, IsRefused("cut.png", "truncated"));
    EXPECT_THAT([&] { assets.LoadTexture("cut.wav"); }, IsRefused("cut.wav", "not a PNG"));
    EXPECT_THAT([&] { assets.LoadMaterial("Odd"); }, IsRefused("Odd.json", "floats/_X: "));
    EXPECT_THAT([&] { assets.LoadMaterial("Odd"); }, IsRefused("Odd.json", "number"));
    EXPECT_THAT([&] { assets.LoadMaterial("Flat"); }, IsRefused("Flat.json", "colors/_Tint: "));
    EXPECT_THAT([&] { assets.LoadMaterial("Sure"); }, IsRefused("Sure.json", "transparent: "));
    EXPECT_THAT([&] { assets.LoadMaterial("Cut"); }, IsRefused("Cut.json", "end of input"));
}

}  // namespace
}  // namespace test
