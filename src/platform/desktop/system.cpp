/*
 * Answers what the game asks about the machine, from SDL, the kernel's files and the list of
 * network interfaces. Unknown figures come out as 0 instead of failing. SystemNetwork remembers
 * its last answer between looks, without a lock, so it belongs to one thread.
 */
#include "platform/desktop/system.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <cstdint>
#include <fstream>
#include <memory>

#include "engine/core/log.h"

namespace platform {
namespace {

constexpr const char* kTopKilohertzFile = "/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq";
constexpr const char* kGraphicsBytesFile = "/sys/class/drm/card0/device/mem_info_vram_total";
constexpr std::int64_t kBytesToAMegabyte = 1 << 20;
constexpr std::int64_t kKilohertzToAMegahertz = 1000;

/// 0 when there is no such file.
std::int64_t ReadNumber(const char* file) {
    // Stays 0 if the file cannot be opened, as nothing is then extracted.
    std::int64_t number = 0;
    std::ifstream(file) >> number;
    return number;
}

int ProcessorMhz() {
    // The kernel gives kilohertz, so 4200000 becomes 4200. Where that file is missing or holds 0,
    // the first "cpu MHz" line serves: from "cpu MHz : 3593.248" the conversion skips the space
    // after the colon, stops at the point and gives 3593.
    if (const std::int64_t top = ReadNumber(kTopKilohertzFile)) return static_cast<int>(top / kKilohertzToAMegahertz);
    std::ifstream processors("/proc/cpuinfo");
    for (std::string line; std::getline(processors, line);)
        if (line.starts_with("cpu MHz")) return SDL_atoi(line.c_str() + line.find(':') + 1);
    return 0;
}

bool HasOutwardInterface() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return true;  // not knowing is no reason to hold the player at the door
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> list(first, freeifaddrs);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        // An interface may be listed without an address.
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        // True only with the running flag set and the loopback flag clear, as the mask keeps just
        // these two.
        const bool outward = (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
        if (outward && (family == AF_INET || family == AF_INET6)) return true;
    }
    return false;
}

}  // namespace

Device DetectDevice() {
    return {
        .type = DeviceType::Desktop,
        .systemMemoryMb = SDL_GetSystemRAM(),
        .graphicsMemoryMb = static_cast<int>(ReadNumber(kGraphicsBytesFile) / kBytesToAMegabyte),
        .processorCount = SDL_GetCPUCount(),
        .processorMhz = ProcessorMhz(),
    };
}

Reachability SystemNetwork::Detect() const {
    // `nextLook_` starts at the clock's epoch, so the first call looks at once. A steady clock
    // keeps changes of the system's time from stretching the wait.
    if (const auto now = std::chrono::steady_clock::now(); now >= nextLook_) {
        nextLook_ = now + std::chrono::seconds(1);
        seen_ = HasOutwardInterface() ? Reachability::Lan : Reachability::None;
    }
    return seen_;
}

void BrowserStore::Browse(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) engine::LogWarning("Cannot open the link: {}", SDL_GetError());
}

}  // namespace platform
