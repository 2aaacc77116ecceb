/*
 * Measures two sizes in megabytes of a million bytes: the peak memory of the process after a
 * session in both modes, and the files in the assets folder.
 */
#include <filesystem>
#include <fstream>

#include "figures.h"
#include "metered_session.h"
#include "platform/desktop/files.h"

namespace bench {
namespace {

constexpr double kMegabyte = 1e6;
constexpr double kKibibyte = 1024;

}  // namespace

double PeakResidentMb() {
    MeteredSession session(std::nullopt);
    for (const GameMode mode : {GameMode::Aircraft, GameMode::Checkpoint}) {
        session.GoToMenu();
        session.StartFromMenu(mode);
        session.AwaitPlay();
        session.Play("monkey 60");
    }
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        // The system reports this peak in units of 1024 bytes, so 200000 becomes 204.8. It covers
        // the whole life of the process, including whatever ran before this session.
        if (double kibibytes = 0; word == "VmHWM:" && status >> kibibytes) return kibibytes * kKibibyte / kMegabyte;
    }
    throw Failure("the system does not tell");
}

double AssetsMb() {
    double bytes = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(platform::FindAssetsFolder())) {
        if (entry.is_regular_file()) bytes += static_cast<double>(entry.file_size());
    }
    return bytes / kMegabyte;
}

}  // namespace bench
