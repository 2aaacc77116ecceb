/*
 * Spreads the loading of files over many frames. OnStart queues the contents of a fixed list of
 * folders, OnUpdate takes a few off the queue, and Load picks the loader by file ending and
 * announces one material for each shader.
 */
#include "scenes/menus/preloader.h"

#include "engine/assets/assets.h"
#include "engine/assets/material.h"
#include "engine/assets/model.h"
#include "engine/render/render_scene.h"
#include "engine/scene/world.h"

namespace scenes {
namespace {

using engine::Assets;
using engine::Service;

// At two a frame, 100 files take 50 frames.
constexpr int kFilesPerFrame = 2;
constexpr std::string_view kFolders[] = {"sounds",           "voices/aircraft", "voices/robot", "voices/passenger",
                                         "textures/effects", "textures/marks",  "models/tools", "models/contraband",
                                         "models/airliner",  "models/shop",     "models",       "Materials"};

}  // namespace

void Preloader::OnStart() {
    for (const std::string_view folder : kFolders) {
        for (std::string& path : Service<Assets>().List(folder)) waiting_.push_back(std::move(path));
    }
}

void Preloader::OnUpdate() {
    for (int i = 0; i < kFilesPerFrame && !waiting_.empty(); ++i) {
        // Files leave from the back, so the folders listed last are read first: Materials before
        // the models, sounds at the end.
        const std::string path = std::move(waiting_.back());
        waiting_.pop_back();
        Load(path);
    }
}

void Preloader::Load(const std::string& path) {
    auto& assets = Service<Assets>();
    const auto announce = [this](const std::shared_ptr<engine::Material>& material) {
        // The insert succeeds just once for a shader, so later materials that share it are not
        // announced.
        if (shaders_.insert(material->shader).second) Service<engine::RenderScene>().Announce(material);
    };
    if (path.ends_with(".glb")) {
        for (const auto& material : assets.LoadModel(path)->materials) announce(material);
    } else if (path.ends_with(".json")) {
        // LoadMaterial gets the path without its ending: "Materials/a.json" becomes "Materials/a".
        announce(assets.LoadMaterial(path.substr(0, path.rfind('.'))));
    } else if (path.ends_with(".png")) {
        assets.LoadTexture(path);
    } else if (path.ends_with(".wav")) {
        assets.LoadSound(path);
    }
}

}  // namespace scenes
