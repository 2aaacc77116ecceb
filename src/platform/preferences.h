#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace platform {

/// Whole numbers kept by name from one launch to the next. By itself it keeps them in memory only, which is what a
/// test wants; a platform derives from it to put them somewhere.
class Preferences {
public:
    using Values = std::map<std::string, int, std::less<>>;

    Preferences() = default;
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;
    virtual ~Preferences() = default;

    bool Has(std::string_view key) const { return values_.contains(key); }
    /// `fallback` when nothing was ever set under `key`.
    int GetInt(std::string_view key, int fallback = 0) const;
    /// Reads back at once, and is saved by the next `Commit`.
    void SetInt(std::string_view key, int value);
    void Remove(std::string_view key);
    const Values& All() const { return values_; }

    /// Saves everything set since the last call, all of it or none. The application calls this between frames, so
    /// what the rules change within one frame (a price paid, an item owned) is never torn apart.
    void Commit();

protected:
    /// Starts from what an earlier launch saved.
    void Restore(Values values) { values_ = std::move(values); }

private:
    /// Must not wait for the storage.
    virtual void Save(const Values& /*values*/) {}

    Values values_;
    bool changed_ = false;
};

}  // namespace platform
