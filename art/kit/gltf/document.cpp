/*
 * Builds up a glTF model in memory. Bytes go onto the end of one shared buffer, a view marks each
 * stretch of them, and an accessor says how to read a view. What is added lands at the end of a
 * vector of the glTF file, and its index is what later entries refer to it by. Textures are shared
 * by the address of their canvas and materials by their name, so one that is used many times is
 * stored once.
 */
#include "art/kit/gltf/document.h"

#include <algorithm>

#include "art/kit/canvas.h"

namespace art::gltf {
namespace {

using tinygltf::Value;

constexpr const char* kUnlitExtension = "KHR_materials_unlit";

Value ToValue(float number) {
    return Value(static_cast<double>(number));
}

Value ToValue(Vec4 vector) {
    return Value(Value::Array{ToValue(vector.x), ToValue(vector.y), ToValue(vector.z), ToValue(vector.w)});
}

Value ToValue(const std::string& text) {
    return Value(text);
}

// An empty map leaves no key behind, so a material with nothing special ends up with no extras.
template <class T>
void AddProperties(Value::Object& extras, const char* key, const std::map<std::string, T>& properties) {
    if (properties.empty()) return;
    Value::Object values;
    for (const auto& [name, value] : properties) values[name] = ToValue(value);
    extras[key] = Value(std::move(values));
}

/// What the game's shaders need beyond ordinary glTF.
Value Extras(const Material& material) {
    Value::Object extras;
    if (!material.shader.empty()) extras["shader"] = Value(material.shader);
    if (material.queue) extras["queue"] = Value(*material.queue);
    AddProperties(extras, "floats", material.floats);
    AddProperties(extras, "colors", material.colors);
    AddProperties(extras, "vectors", material.vectors);
    AddProperties(extras, "textures", material.textures);
    return extras.empty() ? Value() : Value(std::move(extras));
}

}  // namespace

void Document::UseExtension(const std::string& name) {
    if (std::ranges::count(file.extensionsUsed, name) == 0) file.extensionsUsed.push_back(name);
}

int Document::AddBytes(std::span<const std::byte> bytes, int target) {
    constexpr std::size_t kAlignment = 4;
    std::vector<unsigned char>& data = file.buffers[0].data;
    // Pads to the next multiple of four: 10 bytes become (10 + 3) / 4 * 4 = 12. glTF wants data
    // aligned to the size of its components, which may be four bytes.
    data.resize((data.size() + kAlignment - 1) / kAlignment * kAlignment);

    tinygltf::BufferView& view = file.bufferViews.emplace_back();
    view.buffer = 0;
    // Read after the padding and before the bytes go in, so this is where they begin.
    view.byteOffset = data.size();
    view.byteLength = bytes.size();
    view.target = target;
    const auto* first = reinterpret_cast<const unsigned char*>(bytes.data());
    data.insert(data.end(), first, first + bytes.size());
    return static_cast<int>(file.bufferViews.size()) - 1;
}

int Document::AddAccessor(int view, std::size_t count, Layout layout) {
    tinygltf::Accessor& accessor = file.accessors.emplace_back();
    accessor.bufferView = view;
    accessor.count = count;
    accessor.type = layout.type;
    accessor.componentType = layout.component;
    accessor.normalized = layout.normalized;
    return static_cast<int>(file.accessors.size()) - 1;
}

int Document::AddTexture(const Canvas& picture) {
    // The key is an address, so a canvas has to stay alive while the document is being built.
    const auto [known, isNew] = textures_.try_emplace(&picture, static_cast<int>(file.textures.size()));
    if (isNew) {
        tinygltf::Image& image = file.images.emplace_back();
        image.mimeType = "image/png";
        image.bufferView = AddView(picture.EncodePng());
        // An image is added along with each texture, so both have the same index.
        file.textures.emplace_back().source = known->second;
    }
    return known->second;
}

int Document::AddMaterial(const Material& material) {
    // The name alone decides: a second material of the same name gets the first one's index, and
    // its other settings are not looked at.
    const auto known = std::ranges::find(file.materials, material.name, &tinygltf::Material::name);
    if (known != file.materials.end()) return static_cast<int>(known - file.materials.begin());

    tinygltf::Material& added = file.materials.emplace_back();
    added.name = material.name;
    added.doubleSided = material.doubleSided;
    added.alphaMode = material.transparent ? "BLEND" : "OPAQUE";
    added.extras = Extras(material);

    const Vec4 tint = glm::clamp(ToLinear(material.color), 0.0f, 1.0f);
    added.pbrMetallicRoughness.baseColorFactor = {tint.r, tint.g, tint.b, tint.a};
    // glTF reads a missing factor as 1, which is full metal.
    added.pbrMetallicRoughness.metallicFactor = 0;
    if (material.picture) added.pbrMetallicRoughness.baseColorTexture.index = AddTexture(*material.picture);
    if (material.unlit) {
        added.extensions[kUnlitExtension] = Value(Value::Object());
        UseExtension(kUnlitExtension);
    }
    return static_cast<int>(file.materials.size()) - 1;
}

}  // namespace art::gltf
