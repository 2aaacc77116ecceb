#include "app/windowed_game.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "engine/assets/assets.h"
#include "engine/assets/texture.h"
#include "engine/render/display.h"
#include "platform/desktop/system.h"

namespace app {
namespace {

constexpr const char* kTitle = "Tarnwick";
constexpr int kHighestFrameRate = 250;  ///< for a driver that does not wait for the display
constexpr int kMinimisedFrameRate = 20;

/// Measures frames, and holds back those that come too soon.
class Pacer {
public:
    /// Returns the seconds since the last call.
    float AwaitFrame(float shortestSeconds) {
        // Counting from when the last frame was due keeps the average rate on a display that refreshes at another.
        due_ = std::max(due_ + std::chrono::duration_cast<Clock::duration>(Seconds(shortestSeconds)), Clock::now());
        std::this_thread::sleep_until(due_);
        const Clock::time_point now = Clock::now();
        return Seconds(now - std::exchange(last_, now)).count();
    }

private:
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<float>;

    Clock::time_point last_ = Clock::now();
    Clock::time_point due_ = last_;
};

}  // namespace

WindowedGame::WindowedGame(const Options& options) : game_(options, engine::AudioOutput::Device) {
    GetWorld().Provide<platform::Store, platform::BrowserStore>();
    window_.emplace(kTitle, options.size, options.fullScreen);
    window_->SetIcon(engine::Service<engine::Assets>().LoadTexture("icon.png")->image);
    graphics_.emplace(GetWorld());
}

void WindowedGame::RunFrame(float seconds) {
    window_->DeliverEvents(GetWorld());
    GetWorld().Service<engine::Display>().windowSize = window_->Size();
    game_.Step(seconds);
    if (window_->IsMinimised()) return;
    graphics_->DrawToWindow();
    window_->Present();
}

void WindowedGame::Run() {
    for (Pacer pacer; !game_.HasQuit();) RunFrame(pacer.AwaitFrame(ShortestFrame()));
}

float WindowedGame::ShortestFrame() {
    const int wanted =
        window_->IsMinimised() ? kMinimisedFrameRate : engine::Service<engine::Display>().targetFrameRate;
    return 1.0f / static_cast<float>(wanted > 0 ? wanted : kHighestFrameRate);
}

}  // namespace app
