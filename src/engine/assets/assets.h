#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Material;
class Texture;
struct Model;
struct Sound;

/// Reads the game's files, by their paths within one folder. Each is loaded once and then shared, so copy a material
/// or a texture before changing it. A missing, truncated or malformed file is a `FatalError` that names it and says
/// why.
class Assets {
public:
    explicit Assets(std::string root);

    /// A .glb file: "models/desk.glb".
    std::shared_ptr<const Model> LoadModel(std::string_view path);
    /// A PNG or JPEG file: "textures/dirt.png".
    std::shared_ptr<Texture> LoadTexture(std::string_view path);
    /// A JSON file, named without its extension: "Materials/OutlineMask".
    std::shared_ptr<Material> LoadMaterial(std::string_view path);
    /// A WAV or Ogg Vorbis file: "sounds/slap.wav".
    std::shared_ptr<const Sound> LoadSound(std::string_view path);

    /// These read the file anew each time.
    std::string ReadText(std::string_view path) const;
    std::vector<std::uint8_t> ReadBytes(std::string_view path) const;

    bool Exists(std::string_view path) const;
    /// The paths of the files directly inside a folder, sorted. None when there is no such folder.
    std::vector<std::string> List(std::string_view folder) const;
    const std::string& Root() const { return root_; }
    /// Where a file is, as complaints name it: the folder and the path within it, "assets/models/desk.glb".
    std::string PathOf(std::string_view path) const;

private:
    template <class T>
    using Cache = std::map<std::string, std::shared_ptr<T>, std::less<>>;

    std::string root_;
    Cache<const Model> models_;
    Cache<Texture> textures_;
    Cache<Material> materials_;
    Cache<const Sound> sounds_;
};

}  // namespace engine
