#pragma once

namespace engine {

class Texture;

/// White pictures for particles and shadows to tint.
enum class SpriteShape {
    Puff,    ///< a lumpy cartoon cloud, shaded from above: smoke, dust, fire
    Glow,    ///< a soft disc: flashes, shadows
    Star,    ///< five rounded points
    Spark,   ///< four thin points
    Ring,    ///< shock waves, bubbles
    Drop,    ///< a ball with a highlight: water
    Square,  ///< confetti
    Splat    ///< a flat, lumpy blob with droplets round it: food on a face
};

/// Painted when first asked for.
const Texture& TextureOf(SpriteShape shape);

}  // namespace engine
