#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace engine {

class Texture;

inline constexpr std::string_view kMainColor = "_Color";
inline constexpr std::string_view kMainTexture = "_MainTex";

/// Values for a shader, by name: a material's own, or a block that overrides some of them for one renderer.
/// Only setting a new name allocates.
class Properties {
public:
    enum class Type { Float, Color, Vector, Texture };

    struct Entry {
        std::string name;
        Type type = Type::Float;
        Vec4 value;  ///< a float is in x; a colour is as it was set, not yet linear
        std::shared_ptr<Texture> texture;

        bool operator==(const Entry&) const = default;
    };

    void SetFloat(std::string_view name, float value);
    void SetColor(std::string_view name, Color value);
    void SetVector(std::string_view name, Vec4 value);
    /// No texture leaves the property in place, and the shader with its default.
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);

    /// These give `fallback`, or no texture, for a name that was never set.
    float GetFloat(std::string_view name, float fallback = 0) const;
    Color GetColor(std::string_view name, Color fallback = kClear) const;
    Vec4 GetVector(std::string_view name, Vec4 fallback = {}) const;
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;

    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    /// Null for a name that was never set.
    const Entry* Find(std::string_view name) const;
    /// In the order in which they were first set.
    std::span<const Entry> Entries() const { return entries_; }
    bool IsEmpty() const { return entries_.empty(); }
    void Clear() { entries_.clear(); }

    bool operator==(const Properties&) const = default;

private:
    void Set(std::string_view name, Type type, Vec4 value, std::shared_ptr<Texture> texture = {});

    std::vector<Entry> entries_;
};

/// How a surface is drawn: a shader and its properties.
class Material : public Properties {
public:
    static constexpr int kOpaqueQueue = 2000;
    static constexpr int kTransparentQueue = 3000;

    std::string name;
    std::string shader = "Lit";  ///< stands for the asset shaders/<shader>.glsl
    int queue = kOpaqueQueue;    ///< lower queues are drawn first
    bool transparent = false;
    bool doubleSided = false;

    /// A material that starts out the same, name included, and shares this one's textures.
    std::shared_ptr<Material> Copy() const { return std::make_shared<Material>(*this); }

    bool operator==(const Material&) const = default;
};

}  // namespace engine
