/*
 * Ties remote-config keys to fields of Zelkov_AdIDs through tables of names and member pointers.
 * The same tables drive the defaults, the copying and the log, so a new row reaches all three
 * without further code. Slot switches get their names at run time from kSlotSwitches, and the
 * multiplier, a text value, is handled by itself.
 */
#include "game/ads/remote_switches.h"

#include <vector>

#include "engine/core/log.h"

namespace game {
namespace {

constexpr std::string_view kPrefix = "Tarnwick_";
constexpr std::string_view kMultiplier = "revenue_multiplier";

// `label` falls back to `name`, which works because `name` is declared first. The row
// "idle_ad_time" is read under the key "Tarnwick_idle_ad_time" but logged as "idleAdTime".
struct Counter {
    std::string_view name;
    std::int64_t Zelkov_AdIDs::*field;
    std::string_view label = name;  ///< in the log
};

struct Flag {
    std::string_view name;
    bool Zelkov_AdIDs::*field;
    std::string_view label = name;
};

// The remote defaults of these two tables are the compiled ones.

constexpr Counter kCounters[] = {
    {"AppOpenAfterRewardedOccurance", &Zelkov_AdIDs::AppOpenAfterRewardedOccurance},
    {"idle_ad_time", &Zelkov_AdIDs::idleAdTime, "idleAdTime"},
    {"App_open_percent", &Zelkov_AdIDs::App_open_percent},
    {"App_open_percent_For_Inter", &Zelkov_AdIDs::App_open_percent_For_Inter},
    {"App_open_count", &Zelkov_AdIDs::App_open_count},
    {"App_open_count_For_InterCross", &Zelkov_AdIDs::App_open_count_For_InterCross},
};

constexpr Flag kFlags[] = {
    {"IfNeedAppOpen", &Zelkov_AdIDs::IfNeedAppOpen},
    {"IfneedBanner", &Zelkov_AdIDs::IfneedBanner},
    {"Ifsend_admob_duplicate_revenue", &Zelkov_AdIDs::Ifsend_admob_duplicate_revenue, "Ifsend_admob_duplicate_rev"},
    {"Ifsend_max_duplicate_revenue", &Zelkov_AdIDs::Ifsend_max_duplicate_revenue, "Ifsend_max_duplicate_rev"},
    {"IfUseSmallBanner", &Zelkov_AdIDs::IfUseSmallBanner},
    {"IfUseMRec", &Zelkov_AdIDs::IfUseMRec},
    {"IfUseInetstitial", &Zelkov_AdIDs::IfUseInetstitial},
    {"IfUseAppOpen", &Zelkov_AdIDs::IfUseAppOpen},
    {"IfNeedAppOpenOnSplash", &Zelkov_AdIDs::IfNeedAppOpenOnSplash, "IfNeedAppOpenOnSplash                  "},
    {"IfNeedAppOpenOnPause", &Zelkov_AdIDs::IfNeedAppOpenOnPause, "IfNeedAppOpenOnPause                  "},
};

// Owns its name, which is put together at run time, and carries a remote default of its own
// because that need not equal the compiled value.
struct SlotFlag {
    std::string name;
    bool Zelkov_AdIDs::*field;
    bool remoteDefault;
};

/// Every slot's show switch, then every slot's through-MAX switch.
std::vector<SlotFlag> SlotFlags() {
    std::vector<SlotFlag> flags;
    flags.reserve(2 * kSlotSwitches.size());
    // The spelling of these names is part of the remote key, so changing it cuts a switch off from
    // its server value.
    for (const SlotSwitches& slot : kSlotSwitches)
        flags.push_back({fmt::format("is{}IntersitialShow", slot.name), slot.show, slot.remoteShow});
    for (const SlotSwitches& slot : kSlotSwitches)
        flags.push_back({fmt::format("is{}IntersitialMax", slot.name), slot.throughMax, slot.remoteThroughMax});
    return flags;
}

std::string Key(std::string_view name) {
    return fmt::format("{}{}", kPrefix, name);
}

const char* Word(bool value) {
    return value ? "True" : "False";
}

template <class Value>
void LogValue(std::string_view label, const Value& value) {
    // Pads to 30 columns but does not cut: "idleAdTime" gets 20 spaces, and a longer label pushes
    // its value to the right.
    engine::LogInfo("  {:<30}= {}", label, value);
}

}  // namespace

platform::RemoteConfig::Values RemoteSwitchDefaults() {
    const Zelkov_AdIDs compiled;
    platform::RemoteConfig::Values defaults{{Key(kMultiplier), compiled.revenue_multiplier}};
    for (const Counter& counter : kCounters) defaults[Key(counter.name)] = std::to_string(compiled.*counter.field);
    for (const Flag& flag : kFlags) defaults[Key(flag.name)] = Word(compiled.*flag.field);
    // Taken from the slot table, not from `compiled` as in the two loops above.
    for (const SlotFlag& flag : SlotFlags()) defaults[Key(flag.name)] = Word(flag.remoteDefault);
    return defaults;
}

void CopyRemoteSwitches(const platform::RemoteConfig& config, Zelkov_AdIDs& switches) {
    // The order decides what a bad value leaves behind: if one in kFlags throws, the counters are
    // already new, while the slot switches and the multiplier keep their old values.
    for (const Counter& counter : kCounters) switches.*counter.field = config.GetLong(Key(counter.name));
    for (const Flag& flag : kFlags) switches.*flag.field = config.GetBool(Key(flag.name));
    for (const SlotFlag& flag : SlotFlags()) switches.*flag.field = config.GetBool(Key(flag.name));
    switches.revenue_multiplier = config.GetString(Key(kMultiplier));
}

void LogSwitches(const Zelkov_AdIDs& switches) {
    for (const Counter& counter : kCounters) LogValue(counter.label, switches.*counter.field);
    // Logged by hand, as it has no row in kCounters.
    LogValue("restartCount", switches.restartCount);
    for (const Flag& flag : kFlags) LogValue(flag.label, Word(switches.*flag.field));
    LogValue(kMultiplier, switches.revenue_multiplier);
    for (const SlotFlag& flag : SlotFlags()) engine::LogInfo("  {}     = {}", flag.name, Word(switches.*flag.field));
}

}  // namespace game
