/*
 * Holds the table of faces from which the body's blend shapes come, and hands it out as a view. An
 * entry is a whole face, not a difference: whatever it leaves out keeps the default of the face at
 * rest. Two helpers fill in entries whose eyes are alike, and a few named eye poses serve several
 * entries. The order of the table is part of its meaning, since shapes are found by their places.
 */
#include "art/passenger/face.h"

namespace art::passenger {
namespace {

// The jaw drops as far as the mouth opens, so TalkO with 0.72 open also gets a jawDrop of 0.72. An
// entry that spells out its Face has to set the jaw itself, as Pain does.
constexpr Face BothEyes(EyePose eye, MouthPose mouth = {}, float cheeks = 0) {
    return {.left = eye, .right = eye, .mouth = mouth, .head = {.jawDrop = mouth.open, .cheeks = cheeks}};
}

// The empty pose leaves both eyes and brows at rest, so speech does not disturb them.
constexpr Face MouthOnly(MouthPose mouth, float cheeks = 0) {
    return BothEyes({}, mouth, cheeks);
}

// The upper edge goes slightly past the lower one, so no slit is left. With the 0.06 by which Eye
// lowers its outline, the middles lie at -0.48 and -0.46 eye radii.
constexpr EyePose kShut{.upperLid = -0.42f, .lowerLid = 0.4f, .browLift = -0.2f};
constexpr EyePose kNarrowed{.upperLid = 0.36f, .lowerLid = 0.5f, .lidTilt = 0.3f, .browLift = -0.7f, .browTilt = 0.4f};
// At this height the lid also pushes its crease up, to 1.46.
constexpr EyePose kStaring{.upperLid = 1.12f, .lowerLid = 1, .browLift = 1.4f, .browTilt = -0.2f};
// The lower lid keeps its resting height, which sets this apart from a stare.
constexpr EyePose kRaised{.upperLid = 0.95f, .browLift = 1.4f};

// Fields must be named in the order in which their structs declare them. Faces with unlike eyes,
// such as Confused or Smug, are written out in full, since BothEyes gives one pose to both.
// Numbers may pass 1 or fall below 0: a smile of -1.1 bends the mouth down.
constexpr FaceShape kShapes[] = {
    {"Gender", {.mouth = {.width = 1.12f, .lips = 0.7f}, .head = {.stout = 1}}},
    {"FaceShape", {.head = {.squareJaw = 1}}},
    {"LashLength", {.lashes = 1}},

    {"Blink", BothEyes(kShut)},
    {"BlinkLeft", {.left = kShut}},
    {"BlinkRight", {.right = kShut}},
    {"Squint", BothEyes({.upperLid = 0.4f, .lowerLid = 0.42f})},
    {"EyesWide", BothEyes({.upperLid = 1.12f, .lowerLid = 1})},
    {"BrowsUp", BothEyes({.browLift = 1.3f})},
    {"BrowsDown", BothEyes({.browLift = -0.8f})},
    {"BrowsSad", BothEyes({.lidTilt = -0.4f, .browTilt = -1})},
    {"BrowsAngry", BothEyes({.upperLid = 0.6f, .lidTilt = 0.7f, .browLift = -0.5f, .browTilt = 1})},
    {"BrowUpLeft", {.left = kRaised}},
    {"BrowUpRight", {.right = kRaised}},

    {"TalkA", MouthOnly({.smile = 0.6f, .open = 0.9f, .round = 0.2f})},
    {"TalkE", MouthOnly({.open = 0.42f, .width = 1.18f, .round = 0.1f})},
    {"TalkO", MouthOnly({.smile = 0.1f, .open = 0.72f, .width = 0.58f, .round = 0.7f, .teeth = 0.5f})},
    {"TalkU", MouthOnly({.smile = 0.1f, .open = 0.3f, .width = 0.4f, .round = 0.45f, .teeth = 0, .lips = 1.4f})},
    {"TalkM", MouthOnly({.smile = 0.35f, .width = 0.9f, .lips = 0.5f})},
    {"Smile", MouthOnly({.smile = 1.5f, .width = 1.18f}, 0.2f)},
    {"Frown", MouthOnly({.smile = -0.8f, .width = 0.85f})},
    {"SmirkLeft", MouthOnly({.smirk = -1})},
    {"SmirkRight", MouthOnly({.smirk = 1})},
    {"Grin", MouthOnly({.smile = 1.2f, .open = 0.5f, .width = 1.25f, .teeth = 1.5f}, 0.2f)},
    {"TongueOut", MouthOnly({.open = 0.35f, .teeth = 0.6f, .tongueOut = 1})},
    {"CheeksPuffed", MouthOnly({.smile = 0, .width = 0.5f, .lips = 1.3f}, 1)},

    {"Happy", BothEyes({.upperLid = 0.88f, .lowerLid = 0.62f, .browLift = 0.7f, .browTilt = -0.2f},
                       {.smile = 1.3f, .open = 0.9f, .width = 1.25f}, 0.25f)},
    {"Sad", BothEyes({.upperLid = 0.62f, .lidTilt = -0.7f, .browLift = 0.1f, .browTilt = -1.1f},
                     {.smile = -1.1f, .width = 0.8f, .lips = 1.3f})},
    {"Angry", BothEyes({.upperLid = 0.5f, .lowerLid = 0.7f, .lidTilt = 0.9f, .browLift = -0.8f, .browTilt = 1.15f},
                       {.smile = -0.8f, .open = 0.25f, .round = 0.45f, .teeth = 1.4f})},
    {"Confused", {.left = kRaised, .right = kNarrowed, .mouth = {.smile = -0.3f, .width = 0.65f, .smirk = 0.6f}}},
    {"Amazed", BothEyes(kStaring, {.smile = 0, .open = 0.95f, .width = 0.62f, .round = 0.9f, .teeth = 0.6f})},
    {"Pain",
     {.left = {.upperLid = 0.12f, .lowerLid = -0.14f, .browLift = -0.8f, .browTilt = 0.6f},
      .right = {.upperLid = 0.6f, .lowerLid = 0.5f, .lidTilt = -0.5f, .browTilt = -1},
      .mouth = {.smile = -0.8f, .open = 0.5f, .width = 1.15f, .round = 0.5f, .smirk = -0.6f},
      .head = {.jawDrop = 0.3f, .cheeks = 0.3f}}},
    {"Scared", BothEyes({.upperLid = 1.1f, .lowerLid = 1, .lidTilt = -0.3f, .browLift = 1.1f, .browTilt = -1},
                        {.smile = -0.9f, .open = 0.75f, .width = 1.05f, .round = 0.8f})},
    {"Dizzy",
     {.left = {.upperLid = 0.25f, .browLift = -0.2f, .browTilt = -0.6f},
      .right = kStaring,
      .mouth = {.smile = 0.5f, .open = 0.35f, .smirk = 0.8f, .teeth = 0.6f, .tongueOut = 1}}},
    {"Smug",
     {.left = {.upperLid = 0.35f, .browLift = -0.3f},
      .right = {.upperLid = 0.42f, .browLift = 0.9f},
      .mouth = {.smile = 1, .width = 0.9f, .smirk = 0.9f}}},
    {"Disgusted", BothEyes(kNarrowed, {.smile = -0.9f, .open = 0.15f, .width = 0.8f, .round = 0.5f, .smirk = 0.7f})},

    {"BrowSize", {.browWeight = 1}},
    {"NoseBridge", {.head = {.noseBridge = 1}}},
    {"NoseWidth", {.head = {.noseWidth = 1}}},
    {"NoseDown", {.head = {.noseLift = -1}}},
    {"NoseUp", {.head = {.noseLift = 1}}},
    {"MouthWide", {.mouth = {.width = 1.3f}}},
    {"MouthThin", {.mouth = {.width = 0.85f, .lips = 0.35f}}},
    {"EyeDown", {.left = {.upperLid = 0.55f}, .right = {.upperLid = 0.55f}, .eyeSlant = -1}},
    {"EyeUp", {.eyeSlant = 1}},
    {"EyeSquare", {.eyeSquareness = 1}},
    {"EarTip", {.head = {.earTip = 1}}},
};
// This checks the count alone: two entries that change places would still pass, yet each would
// then answer to the other's number.
static_assert(std::size(kShapes) == 47, "The game addresses these shapes by their places");

}  // namespace

// The view points into a constant table that lasts as long as the program, so callers may keep it.
std::span<const FaceShape> FaceShapes() {
    return kShapes;
}

}  // namespace art::passenger
