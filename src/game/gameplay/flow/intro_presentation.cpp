/*
 * Silences and hides the working robot for the length of the intro, then puts it back. Prepare
 * records each renderer's and audio source's setting and applies the suppression; it has to come
 * first, since the other two work from its lists. Suppress can be repeated freely because it never
 * touches the recorded values, which Restore writes back at the end.
 */
#include "game/gameplay/flow/intro_presentation.h"

#include <algorithm>
#include <cctype>

#include "engine/audio/audio_source.h"
#include "engine/render/renderer.h"
#include "engine/ui/label.h"
#include "game/ui/hud/typing_text.h"

namespace game {
namespace {

constexpr std::string_view kDialogs[] = {"Robo_HouseWifeDialogText", "Robo_ModelDialogText", "Robo_CrickterDialogText",
                                         "Robo_ChefDialogText", "Robo_ScientistDialogText"};

bool IsRobotCamera(std::string_view name) {
    constexpr std::string_view kPrefix = "Virtual Camera_Robot";
    // The parameters are unsigned because std::tolower is undefined for negative values, which a
    // plain char may hold.
    const auto alike = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
    // The length is tested first, as std::equal reads as many characters of the name as the prefix
    // has.
    return name.size() >= kPrefix.size() && std::equal(kPrefix.begin(), kPrefix.end(), name.begin(), alike);
}

}  // namespace

void IntroPresentation::PrepareFirstCutscenePresentation(Ref<Object> robotObject) {
    for (const std::string_view name : kDialogs) SetCutsceneDialog(name, "");
    robot = robotObject;
    if (robot) {
        robotWasActiveBeforeCutscene = robot->IsActiveSelf();
        // The old setting is kept beside each renderer, so that one which was already off stays
        // off afterwards. The lists only grow: preparing twice would record the suppressed state
        // as if it were the original.
        for (const Ref<Renderer>& renderer : robot->GetAllInChildren<Renderer>(Among::All))
            firstCutsceneRobotRenderers.emplace_back(renderer, renderer->forcedOff);
        for (const Ref<AudioSource>& source : robot->GetAllInChildren<AudioSource>(Among::All))
            firstCutsceneRobotAudioSources.emplace_back(source, source->mute);
    }
    World::Current().ForEachObject(Among::All, [this](Object& object) {
        if (IsRobotCamera(object.Name())) firstCutsceneRobotCameras.emplace_back(object);
    });
    SuppressTinyRobotInFirstCutscene();
}

void IntroPresentation::SuppressTinyRobotInFirstCutscene() {
    for (const auto& [renderer, wasOff] : firstCutsceneRobotRenderers)
        if (renderer) renderer->forcedOff = true;
    for (const auto& [source, wasMute] : firstCutsceneRobotAudioSources)
        if (source) source->mute = true;
    // The cameras carry no recorded state, unlike the two lists above.
    for (const Ref<Object>& camera : firstCutsceneRobotCameras)
        if (camera) camera->SetActive(false);
}

void IntroPresentation::RestoreRobotAfterFirstCutscene() {
    // A robot that was inactive before the intro is not switched on here.
    if (robot && robotWasActiveBeforeCutscene) robot->SetActive(true);
    for (const auto& [renderer, wasOff] : firstCutsceneRobotRenderers)
        if (renderer) renderer->forcedOff = wasOff;
    for (const auto& [source, wasMute] : firstCutsceneRobotAudioSources)
        if (source) source->mute = wasMute;
}

void IntroPresentation::SetCutsceneDialog(std::string_view objectName, const std::string& dialog) {
    const Ref<Object> object = World::Current().FindObject(objectName, Among::All);
    if (!object) return;
    // An object may carry either component or both, so the text is set in each one found.
    if (const Ref<Label> label = object->Get<Label>()) label->text = dialog;
    if (const Ref<TypingText> typing = object->Get<TypingText>()) typing->fullText = dialog;
}

}  // namespace game
