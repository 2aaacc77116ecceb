/*
 * Turns each material of a glTF file into an engine material, in the file's order, so that a
 * material index from the file also fits the result. Colour, transparency and shader are set
 * first, then the base colour texture, and last come the JSON extras, which thus meet a material
 * already filled in. Textures are decoded on first use and shared by index.
 */
#include "engine/assets/gltf/readers.h"
#include "engine/assets/texture.h"

namespace engine::gltf {
namespace {

void ApplySampler(const tinygltf::Sampler& sampler, Texture& texture) {
    if (sampler.wrapS == TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE) texture.wrap = TextureWrap::Clamp;
    if (sampler.wrapS == TINYGLTF_TEXTURE_WRAP_MIRRORED_REPEAT) texture.wrap = TextureWrap::Mirror;
    if (sampler.magFilter == TINYGLTF_TEXTURE_FILTER_NEAREST) texture.filter = TextureFilter::Point;
    // Nearest and linear are the two minifying filters that use no mipmaps; with any other value,
    // including an unset one, mipmaps are on.
    texture.mipmaps =
        sampler.minFilter != TINYGLTF_TEXTURE_FILTER_NEAREST && sampler.minFilter != TINYGLTF_TEXTURE_FILTER_LINEAR;
}

std::shared_ptr<Texture> ReadTexture(const Document& document, const tinygltf::Texture& source) {
    auto texture = std::make_shared<Texture>(DecodePicture(document.ImageBytes(source.source)));
    texture->name = document->images[source.source].name;
    if (source.sampler >= 0) ApplySampler(Lookup(document->samplers, source.sampler, "sampler"), *texture);
    return texture;
}

Material ReadSurface(const tinygltf::Material& source) {
    Material material;
    material.name = source.name;
    material.doubleSided = source.doubleSided;
    // MASK counts as transparent just as BLEND does, and so goes to the transparent queue too.
    material.transparent = source.alphaMode != "OPAQUE";
    if (material.transparent) material.queue = Material::kTransparentQueue;
    if (source.extensions.contains("KHR_materials_unlit")) material.shader = "Unlit";

    const std::vector<double>& factor = source.pbrMetallicRoughness.baseColorFactor;
    Demand(factor.size() == 4, "a base colour is not four numbers");
    material.SetColor(kMainColor, FromLinear(Vec4(factor[0], factor[1], factor[2], factor[3])));
    return material;
}

}  // namespace

std::vector<std::shared_ptr<Material>> ReadMaterials(const Document& document, Assets& assets) {
    std::vector<std::shared_ptr<Texture>> textures(document->textures.size());
    std::vector<std::shared_ptr<Material>> materials;
    for (const tinygltf::Material& source : document->materials) {
        Material material = ReadSurface(source);
        if (const int index = source.pbrMetallicRoughness.baseColorTexture.index; index >= 0) {
            // This list is as long as the file's own, so the check also covers
            // `document->textures[index]` below. Two materials that refer to texture 3 get the
            // same object.
            std::shared_ptr<Texture>& texture = Lookup(textures, index, "texture");
            if (!texture) texture = ReadTexture(document, document->textures[index]);
            material.SetTexture(kMainTexture, texture);
        }
        if (source.extras.IsObject()) ApplyMaterialJson(source.extras_json_string, material, assets);
        materials.push_back(material.Copy());
    }
    return materials;
}

}  // namespace engine::gltf
