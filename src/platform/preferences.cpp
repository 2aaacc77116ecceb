/*
 * Reads and writes values in memory, and notes real changes in `changed_` so that a `Commit` with
 * nothing new saves nothing.
 */
#include "platform/preferences.h"

#include <utility>

namespace platform {

int Preferences::GetInt(std::string_view key, int fallback) const {
    const auto entry = values_.find(key);
    return entry == values_.end() ? fallback : entry->second;
}

void Preferences::SetInt(std::string_view key, int value) {
    const auto entry = values_.find(key);
    if (entry == values_.end()) {
        values_.emplace(key, value);
        changed_ = true;
    } else if (std::exchange(entry->second, value) != value) {
        // Setting 5 over 5 leaves the flag alone, while 6 over 5 sets it. A new key counts
        // whatever its value.
        changed_ = true;
    }
}

void Preferences::Remove(std::string_view key) {
    const auto entry = values_.find(key);
    if (entry == values_.end()) return;
    values_.erase(entry);
    changed_ = true;
}

void Preferences::Commit() {
    if (std::exchange(changed_, false)) Save(values_);
}

}  // namespace platform
