/*
 * Once started, waits four seconds in a delayed call and then loads the scene with build index 1.
 */
#include "game/ui/menus/first_scane.h"

namespace game {
namespace {

constexpr float kBootSeconds = 4;
constexpr int kSplashBuildIndex = 1;

}  // namespace

void FirstScane::OnStart() {
    CallAfter(kBootSeconds, &FirstScane::LoadSplashScene);
}

void FirstScane::LoadSplashScene() {  // NOLINT(readability-convert-member-functions-to-static): a delayed call
    World::Current().LoadScene(kSplashBuildIndex);
}

}  // namespace game
