// The lost property office, and the things in it that can be played with.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "art/kit/canvas.h"
#include "art/kit/fracture.h"
#include "art/kit/model.h"

namespace art {

/// Each child of its node "Places" is named after what stands there.
Model LostPropertyOffice();

/// In a gloved hand, placed for a camera at the origin. The node "Bat" runs along its own Y; clips "Idle" and "Swing".
Model SpikedBat();

struct Breakable {
    std::string_view file;
    Mesh mesh;  ///< standing on the origin, made of closed surfaces
    Color inside;
    std::optional<Flesh> flesh;  ///< in place of `inside`, for fruit
};

std::vector<Breakable> Breakables();
/// Its nodes are "Body" and "Shadow".
Model Whole(const Breakable& breakable);
/// One node for each piece, with its origin in the piece's middle.
Model InPieces(const Breakable& breakable);

/// 1.3 m tall, standing on the origin.
Model ToyRocket();

/// Metres along each side of the dirty panel.
inline constexpr float kPanelSize = 1.5f;
/// The node "Picture", which wears the dirt that is stored at `dirtPath`.
Model DirtyPanel(std::string_view dirtPath);
Canvas Dirt();

}  // namespace art
