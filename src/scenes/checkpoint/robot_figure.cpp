/*
 * Builds the robot's figure from its model and keeps it alive without any calls from outside.
 * Whoever wants it to speak plays the voice source on the returned object; each frame RobotManners
 * turns that into one flag for two animators, body and face, and aims the head at the main camera.
 */
#include "scenes/checkpoint/robot_figure.h"

#include "engine/animation/animator.h"
#include "engine/animation/controller_builder.h"
#include "engine/animation/look_at_rig.h"
#include "engine/assets/assets.h"
#include "engine/assets/model.h"
#include "engine/render/camera.h"
#include "engine/render/instantiate.h"
#include "scenes/common/voices.h"

namespace scenes {
namespace {

// Set on both animators and tested by both controllers, so all of them have to use this one name.
constexpr const char* kTalking = "Talking";

/// Ties the robot's mouth to its voice, and its gaze to whoever is looking.
class RobotManners final : public Component {
public:
    Ref<AudioSource> voice;
    Ref<Animator> body;
    Ref<Animator> face;
    Ref<LookAtRig> gaze;

private:
    void OnUpdate() override {
        // A muted source counts as silence, even while its clip runs on.
        const bool talking = voice->IsPlaying() && !voice->mute;
        body->SetBool(kTalking, talking);
        face->SetBool(kTalking, talking);
        const Ref<Camera> viewer = Camera::Main();
        // With no main camera the target is cleared, so the rig does not hold on to an old one.
        gaze->target = viewer ? Ref<Object>(viewer->GetObject()) : Ref<Object>();
    }
};

std::shared_ptr<const AnimatorController> BodyController(const Model& model) {
    constexpr float kFade = 0.3f;
    ControllerBuilder body;
    for (const char* state : {"Hover", "Talk", "Wave", "Present"}) body.State(state, model.GetClip(state));
    body.From("Hover").To("Talk").When(kTalking).Fade(kFade);
    body.From("Talk").To("Hover").Unless(kTalking).Fade(kFade);
    // No transition leads into these two; they are entered by playing the state by name. If the
    // robot is still speaking when one ends, it passes through Hover into Talk.
    body.FromEach({"Wave", "Present"}).To("Hover").AtEnd().Fade(kFade);
    return body.Build();
}

std::shared_ptr<const AnimatorController> FaceController(const Model& model) {
    // Far shorter than the body's 0.3, so that the mouth keeps up with the voice.
    constexpr float kFade = 0.08f;
    ControllerBuilder face;
    for (const char* state : {"Smile", "Chatter"}) face.State(state, model.GetClip(state));
    face.From("Smile").To("Chatter").When(kTalking).Fade(kFade);
    face.From("Chatter").To("Smile").Unless(kTalking).Fade(kFade);
    return face.Build();
}

}  // namespace

Object& AddRobotFigure(Object& parent, std::string name) {
    const Model& model = *Service<Assets>().LoadModel("models/robot.glb");
    Object& robot = parent.NewChild(std::move(name));
    InstantiateInto(model, robot);

    RobotManners& manners = robot.Add<RobotManners>();
    manners.voice = AddVoiceSource(robot);
    manners.body = robot.Add<Animator>(BodyController(model));
    manners.face = robot.Require("Robot Face").Add<Animator>(FaceController(model));
    manners.gaze = robot.Add<LookAtRig>();
    manners.gaze->bone = robot.Require("Robot Head");
    manners.gaze->maxYaw = 80;
    return robot;
}

}  // namespace scenes
