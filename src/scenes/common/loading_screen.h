#pragma once

#include "scenes/common/ui_kit/ui_kit.h"

namespace scenes {

/// Blue sky with drifting clouds. It fills `parent` and stops pointers.
Object& AddSky(Object& parent, std::string name);

UiImage& AddLogo(Object& parent, Vec2 anchor, Vec2 position, float width);

struct LoadingScreen {
    Object& root;  ///< starts inactive; while active it covers the screen and frees the pointer
    UiImage& logo;
    UiImage& bar;
    UiImage& ring;
    Label& percentage;
};

/// The logo, a slide show and a meter. Whoever shows it also moves its progress along.
LoadingScreen AddLoadingScreen(Object& parent, std::string name);

}  // namespace scenes
