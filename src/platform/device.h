#pragma once

namespace platform {

enum class DeviceType { Handheld, Desktop };

/// The machine that the game runs on: a modest desktop until a platform says otherwise. A figure that the system
/// does not tell is 0.
struct Device {
    DeviceType type = DeviceType::Desktop;
    int systemMemoryMb = 4096;
    int graphicsMemoryMb = 1024;
    int processorCount = 4;
    int processorMhz = 2000;

    bool keepScreenAwake = false;  ///< written by the game
};

}  // namespace platform
