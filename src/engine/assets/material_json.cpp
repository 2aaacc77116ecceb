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
    for (int i = 0; i < static_cast<int>(numbers.size()); ++i) rest[i] = numbers[i].get<float>();
    return rest;
}

Json::object_t Table(const Json& description, const char* key) {
    return description.value(key, Json::object_t());
}

void Apply(const Json& description, Material& material, Assets& assets) {
    material.name = description.value("name", material.name);
    material.shader = description.value("shader", material.shader);
    material.transparent = description.value("transparent", material.transparent);
    material.doubleSided = description.value("doubleSided", material.doubleSided);
    material.queue = description.value("queue", material.transparent ? Material::kTransparentQueue : material.queue);

    for (const auto& [name, value] : Table(description, "floats")) material.SetFloat(name, value.get<float>());
    for (const auto& [name, value] : Table(description, "colors")) material.SetColor(name, ToVector(value, kBlack));
    for (const auto& [name, value] : Table(description, "vectors")) material.SetVector(name, ToVector(value, {}));
    for (const auto& [name, path] : Table(description, "textures")) {
        material.SetTexture(name, path.is_null() ? nullptr : assets.LoadTexture(path.get<std::string>()));
    }
}

}  // namespace

void ApplyMaterialJson(std::string_view json, Material& material, Assets& assets) {
    try {
        Apply(Json::parse(json), material, assets);
    } catch (const Json::exception& error) {
        throw Malformed(error.what());
    }
}

}  // namespace engine
