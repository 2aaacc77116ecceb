/*
 * Keeps shader values of every type in one list, each as a `Vec4` beside an optional texture. The
 * setters all go through `Set` and the getters through `Find`, both by a linear search. The
 * getters ignore the stored type, so a float of 2 read as a vector is (2, 0, 0, 0).
 */
#include "engine/assets/material.h"

#include <algorithm>
#include <utility>

namespace engine {

void Properties::SetFloat(std::string_view name, float value) {
    Set(name, Type::Float, {value, 0, 0, 0});
}

void Properties::SetColor(std::string_view name, Color value) {
    Set(name, Type::Color, value);
}

void Properties::SetVector(std::string_view name, Vec4 value) {
    Set(name, Type::Vector, value);
}

void Properties::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    Set(name, Type::Texture, {}, std::move(texture));
}

float Properties::GetFloat(std::string_view name, float fallback) const {
    return GetVector(name, Vec4(fallback)).x;
}

Color Properties::GetColor(std::string_view name, Color fallback) const {
    return GetVector(name, fallback);
}

Vec4 Properties::GetVector(std::string_view name, Vec4 fallback) const {
    const Entry* entry = Find(name);
    return entry ? entry->value : fallback;
}

std::shared_ptr<Texture> Properties::GetTexture(std::string_view name) const {
    const Entry* entry = Find(name);
    return entry ? entry->texture : nullptr;
}

const Properties::Entry* Properties::Find(std::string_view name) const {
    const auto found = std::ranges::find(entries_, name, &Entry::name);
    // Points into `entries_`, so it holds only until a new name is added or the list is cleared.
    return found == entries_.end() ? nullptr : &*found;
}

void Properties::Set(std::string_view name, Type type, Vec4 value, std::shared_ptr<Texture> texture) {
    const auto found = std::ranges::find(entries_, name, &Entry::name);
    // A known name keeps its place, but all its other fields are replaced: setting a float drops
    // an earlier texture.
    Entry& entry = found != entries_.end() ? *found : entries_.emplace_back(Entry{std::string(name)});
    entry.type = type;
    entry.value = value;
    entry.texture = std::move(texture);
}

}  // namespace engine
