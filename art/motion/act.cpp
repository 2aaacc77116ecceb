/*
 * Turns layered postures into clips. The constructors queue the first layers, later calls append
 * more, and Record runs them in that order on a fresh posture for each sample, solves the skeleton
 * and hands the results to the clip. Order matters: the key layer assigns the whole posture, so it
 * has to come first, and blinking reads the face as it stands at its turn, so a wink added by a
 * later layer does not hold it back.
 */
#include "art/motion/act.h"

#include "art/figure/skeleton.h"
#include "art/kit/shapes.h"

namespace art::motion {
namespace {

constexpr const char* kBody = "Body";

struct Expression {
    const char* shape;
    float Face::*weight;
};

// The order of the rows is the order of the weights and of the morph names alike, so that a weight
// finds its shape by index. A new row reaches both by itself.
constexpr Expression kExpressions[] = {
    {"Blink", &Face::blink},
    {"BlinkLeft", &Face::wink},
    {"Squint", &Face::squint},
    {"EyesWide", &Face::wide},
    {"BrowsUp", &Face::browsUp},
    {"BrowsSad", &Face::browsSad},
    {"BrowsAngry", &Face::browsAngry},
    {"BrowUpRight", &Face::browUp},
    {"TalkA", &Face::talkA},
    {"TalkE", &Face::talkE},
    {"TalkO", &Face::talkO},
    {"TalkU", &Face::talkU},
    {"TalkM", &Face::talkM},
    {"Smile", &Face::smile},
    {"Frown", &Face::frown},
    {"SmirkRight", &Face::smirk},
    {"Grin", &Face::grin},
    {"TongueOut", &Face::tongue},
    {"CheeksPuffed", &Face::puff},
    {"Happy", &Face::happy},
    {"Sad", &Face::sad},
    {"Angry", &Face::angry},
    {"Confused", &Face::confused},
    {"Amazed", &Face::amazed},
    {"Pain", &Face::pain},
    {"Scared", &Face::scared},
    {"Dizzy", &Face::dizzy},
    {"Smug", &Face::smug},
};

constexpr float Face::*kBabble[] = {&Face::talkA, &Face::talkE, &Face::talkO, &Face::talkA, &Face::talkM, &Face::talkE,
                                    &Face::talkA, &Face::talkU, &Face::talkE, &Face::talkO, &Face::talkM};

std::vector<float> Weights(const Face& face) {
    std::vector<float> weights;
    for (const Expression& expression : kExpressions) weights.push_back(face.*expression.weight);
    return weights;
}

/// Presets and the gaze own the eyes and their sockets.
bool IsOfTheEyes(const figure::Bone& bone) {
    return bone.name.find("Eye") != std::string::npos || bone.name.starts_with("Socket");
}

}  // namespace

Act::Act(std::string name, const Keys& keys)
    : clip_{.name = std::move(name), .duration = keys.Duration(), .loop = keys.Loops()} {
    // Takes a copy of the keys, as the layer outlives the constructor's reference. The plain keys
    // overwrite the posture, then the head and arms are replaced by their trailing selves.
    Add([keys](Posture& posture, float seconds) {
        const Posture loose = keys.Trailing(seconds);
        posture = keys(seconds);
        posture.Head(loose.head).Left(loose.leftArm).Right(loose.rightArm);
    });
    Breathe();
    Blink();
}

Act::Act(std::string name, float seconds) : clip_{.name = std::move(name), .duration = seconds, .loop = true} {
    Blink();
}

Act& Act::Add(Layer layer) {
    layers_.push_back(std::move(layer));
    return *this;
}

Act& Act::Speaking(float syllablesPerSecond) {
    constexpr float kStressesPerSecond = 1.4f;
    const float rate = Fitted(syllablesPerSecond);
    // Whole, because the rate is fitted, and at least 1, so that the modulo below is defined. That
    // modulo sends the syllable at the very end back to sound 0, where a loop starts over.
    const auto count = static_cast<int>(std::round(rate * clip_.duration));
    return Add([rate, count, stressRate = Fitted(kStressesPerSecond)](Posture& posture, float seconds) {
        Face& face = posture.face;
        const float room = 1 - 0.4f * Clamp01(face.happy + face.sad + face.smug + face.confused + face.grin);
        const float syllables = seconds * rate;
        // Halfway between syllables 4 and 5 each is 0.5 away, within reach, so both sound; at 4.1
        // the second is 0.9 away and adds nothing.
        for (const int syllable : {static_cast<int>(syllables), static_cast<int>(syllables) + 1}) {
            constexpr float kReach = 0.7f;  // of a syllable, either way: neighbours overlap, and the jaw bobs
            const float nearness = SmoothStep(kReach, 0, std::abs(syllables - static_cast<float>(syllable)));
            const int sound = syllable % count;
            face.*kBabble[sound % std::ssize(kBabble)] += nearness * room * Lerp(0.65f, 1.0f, Scatter(sound));
        }
        const float stress = Swing(seconds * stressRate);
        posture.head.x += 2.2f * stress;
        face.browsUp += 0.3f * Clamp01(-stress);
    });
}

Act& Act::CarriedBy(std::function<engine::Pose(float seconds)> carrier) {
    carrier_ = std::move(carrier);
    return *this;
}

Act& Act::Swelling(std::string bone, const Curve<Vec3>& scale) {
    clip_.Scale(std::move(bone), scale);
    return *this;
}

Act& Act::Event(float time, std::string name) {
    clip_.events.push_back({time, std::move(name)});
    return *this;
}

Clip Act::Record() const {
    // The loop below includes both ends: 2 s at 30 samples a second are 60 steps and 61 samples.
    // The clip has to last at least one step, as the time is divided by their number.
    const auto steps = static_cast<int>(std::round(clip_.duration * clip_.sampleRate));
    std::vector<std::vector<engine::Pose>> skeletons;
    std::vector<Face> faces;
    for (int step = 0; step <= steps; ++step) {
        Posture posture;
        const float seconds = clip_.duration * static_cast<float>(step) / static_cast<float>(steps);
        for (const Layer& layer : layers_) layer(posture, seconds);
        skeletons.push_back(Solve(posture));
        faces.push_back(posture.face);
        if (!carrier_) continue;
        const engine::Pose carrier = carrier_(seconds);
        // The carrier goes on after solving, as a parent's pose would, and only to the pose that
        // the Hips track reads.
        engine::Pose& hips = skeletons.back().front();
        hips = {carrier.position + carrier.rotation * hips.position, carrier.rotation * hips.rotation};
    }

    Clip clip = clip_;
    // Undoes the sampling above: in a clip of 2 s and 60 steps, 0.5 s gives step 15. Rounding to
    // the nearest keeps a time a hair below its sample from reading the one before.
    const auto stepAt = [&](float seconds) { return std::lround(seconds / clip.duration * static_cast<float>(steps)); };
    clip.Position("Hips", [&](float seconds) { return skeletons[stepAt(seconds)].front().position; });
    for (const figure::Bone& bone : figure::Bones()) {
        if (IsOfTheEyes(bone)) continue;
        const int index = figure::BoneIndex(bone.name);
        clip.Rotation(bone.name, [&](float seconds) { return skeletons[stepAt(seconds)][index].rotation; });
    }
    return clip.Weights(kBody, [&](float seconds) { return Weights(faces[stepAt(seconds)]); });
}

void Act::Breathe() {
    constexpr float kBreathsPerSecond = 0.35f;
    Add([rate = Fitted(kBreathsPerSecond)](Posture& posture, float seconds) {
        const float breath = Swing(seconds * rate);
        posture.torso.x -= 1.5f * breath;
        posture.head.x += 1.1f * breath;
        for (const float side : kSides) {
            posture.ArmOn(side).shrug += 1.8f * breath;
            posture.ArmOn(side).wrist.y += 0.004f * breath;
        }
    });
}

void Act::Blink() {
    Add([duration = clip_.duration](Posture& posture, float seconds) {
        constexpr float kShortestGap = 1.7f;
        constexpr float kLongestGap = 3.4f;
        constexpr float kSeconds = 0.2f;
        float start = 0.9f;
        // A blink starts only if it can end inside the clip, so a clip of 1 s has none, and no
        // blink spans the seam of a loop.
        for (int blink = 0; start + kSeconds < duration; start += Lerp(kShortestGap, kLongestGap, Scatter(++blink))) {
            // Shuts within 0.06 s, stays shut to 0.09 s and is open again at 0.2 s.
            const float closed = SmoothStep(0, 0.06f, seconds - start) * SmoothStep(kSeconds, 0.09f, seconds - start);
            const float open = Clamp01(1 - posture.face.wink - posture.face.pain);
            posture.face.blink = Lerp(posture.face.blink, 1.0f, closed * open);
        }
    });
}

// Whole cycles make the last sample meet the first. In 3 s, 1.4 Hz becomes 4 cycles, or 1.33 Hz; a
// clip too short for one cycle still gets one.
float Act::Fitted(float hertz) const {
    return std::max(1.0f, std::round(hertz * clip_.duration)) / clip_.duration;
}

Model EmptyFigure() {
    Model model;
    for (const figure::Bone& bone : figure::Bones())
        model.AddBone(bone.name, bone.parent, bone.rest.position, bone.rest.rotation);
    Node& body = model[model.Add(kBody, Quad(Vec2(0.01f)))];
    for (const Expression& expression : kExpressions) body.morphNames.push_back(body.name + "." + expression.shape);
    return model;
}

}  // namespace art::motion
