/*
 * Lays a JSON description over an existing material, so keys that are left out keep what the
 * material had, apart from the queue. `Apply` notes the part it is reading in `field`, and
 * `ApplyMaterialJson` puts that before the message of whatever went wrong.
 */
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/assets/assets.h"
#include "engine/assets/decoders.h"
#include "engine/assets/material.h"

namespace engine {
namespace {

using Json = nlohmann::json;

/// Up to four numbers; those left out come from `rest`.
Vec4 ToVector(const Json& numbers, Vec4 rest) {
    Demand(numbers.is_array() && numbers.size() <= 4, "a colour or vector is not a list of up to four numbers");
    // [1, 0.5] replaces x and y, and leaves z and w from `rest`.
    for (int i = 0; i < static_cast<int>(numbers.size()); ++i) rest[i] = numbers[i].get<float>();
    return rest;
}

/// `field` tells which part is being read, for the complaint when it is not what it should be.
void Apply(const Json& description, Material& material, Assets& assets, std::string& field) {
    Demand(description.is_object(), "a material is not a JSON object");
    // The type of `value` decides what the JSON must hold. `field` is set first, so that a
    // mismatch thrown by the lookup is reported under this key.
    const auto read = [&](const char* key, auto value) {
        field = key;
        return description.value(key, value);
    };
    // A missing key reads as an empty object, and nothing is applied.
    const auto each = [&](const char* key, const auto& apply) {
        field = key;
        for (const auto& [name, value] : description.value(key, Json::object_t())) {
            field = fmt::format("{}/{}", key, name);
            apply(name, value);
        }
    };
    material.name = read("name", material.name);
    material.shader = read("shader", material.shader);
    material.transparent = read("transparent", material.transparent);
    material.doubleSided = read("doubleSided", material.doubleSided);
    // Read after `transparent`, on which its default depends: a transparent material without a
    // "queue" gets 3000, others stay where they were. A given "queue" wins either way.
    material.queue = read("queue", material.transparent ? Material::kTransparentQueue : material.queue);

    each("floats", [&](const std::string& name, const Json& value) { material.SetFloat(name, value.get<float>()); });
    each("colors",
         [&](const std::string& name, const Json& value) { material.SetColor(name, ToVector(value, kBlack)); });
    each("vectors", [&](const std::string& name, const Json& value) { material.SetVector(name, ToVector(value, {})); });
    each("textures", [&](const std::string& name, const Json& path) {
        material.SetTexture(name, path.is_null() ? nullptr : assets.LoadTexture(path.get<std::string>()));
    });
}

[[noreturn]] void Refuse(const std::string& field, const char* reason) {
    throw Malformed(field.empty() ? reason : fmt::format("{}: {}", field, reason));
}

}  // namespace

// Values applied before the failing one stay in the material. When the text does not even parse,
// `field` is still empty and the reason stands alone.
void ApplyMaterialJson(std::string_view json, Material& material, Assets& assets) {
    std::string field;
    try {
        Apply(Json::parse(json), material, assets, field);
    } catch (const Json::exception& error) {
        Refuse(field, error.what());
    } catch (const Malformed& error) {
        Refuse(field, error.what());
    }
}

}  // namespace engine
