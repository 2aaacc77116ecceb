#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace art {

class Canvas;
struct Model;

/// Where a baker puts its work. Paths are relative to the assets folder and carry their extension; folders are made as
/// needed. Safe on several threads. A file that cannot be read or written is a fatal error.
class Output {
public:
    Output(std::string assetsFolder, std::string dataFolder);

    void Write(std::string_view path, const Model& model) const;     ///< "models/bat.glb"
    void Write(std::string_view path, const Canvas& picture) const;  ///< "textures/dirt.png"
    void WriteBytes(std::string_view path, std::span<const std::uint8_t> bytes) const;
    void WriteText(std::string_view path, std::string_view text) const;

    /// A file of the project's data/ folder. Name it after DATA in `tarnwick_bake`, so that a change bakes again.
    std::string ReadData(std::string_view path) const;
    const std::string& DataFolder() const { return dataFolder_; }

private:
    std::string assetsFolder_;
    std::string dataFolder_;
};

/// Makes everything of one subject. Each baker program defines it.
void Bake(Output& out);

}  // namespace art
