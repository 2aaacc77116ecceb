#pragma once

#include "scenes/common/ui_kit/ui_kit.h"

namespace scenes {

/// Blue sky with drifting clouds. It fills `parent` and stops pointers.
Object& AddSky(Object& parent, std::string name);

struct LoadingScreen {
    Object& root;  ///< starts inactive; while active it covers the screen and frees the pointer
    UiImage& bar;
    UiImage& ring;
    Label& percentage;
};

/// Whoever shows it also moves its progress along.
LoadingScreen AddLoadingScreen(Object& parent, std::string name);

}  // namespace scenes
