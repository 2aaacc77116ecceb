// The GLSL that the engine puts round a shader asset.
#include <fmt/core.h>

#include "engine/render/gl/shader_source.h"
#include "engine/render/limits.h"

namespace engine::gl {
namespace {

// Precedes the asset in both stages, so a snippet can use `Surface`, the uniforms and the helpers.
// `VARYING` becomes `out` in the vertex stage and `in` in the pixel stage, which keeps the two
// declarations matched. `Light` takes and returns linear colour. Its five squarings raise the
// highlight to the 32nd power, so 0.9 falls to about 0.03, and a glow of 1 gives back the plain
// colour, unlit. `Encode` clamps to 0 to 1 and maps both ends to themselves.
constexpr std::string_view kShared = R"(
precision highp float;
precision highp int;

uniform mat4 uViewProjection;
uniform mat4 uProjector;  // for a decal: from the world into its box, which spans -0.5 to 0.5
uniform vec3 uEye, uSun, uSunLight, uSkyLight, uGroundLight, uHaze;
uniform vec2 uScreen;
uniform float uTime;

struct Surface {
    vec3 position, normal, rest, smoothNormal;
    vec2 uv, extra;
    vec4 color;
    float gloss, glow;
};

vec3 Linear(vec3 c) { return c * (c * (c * 0.305306 + 0.682171) + 0.012523); }

vec3 Encode(vec3 c) {
    vec3 root = sqrt(clamp(c, 0.0, 1.0));
    return root * (1.138 - 0.138 * root);
}

// Light from the sky and the ground, a sun that wraps softly round, its highlight, and a cool rim.
vec3 Light(Surface s, float rim) {
    vec3 n = s.normal, c = s.color.rgb, view = normalize(uEye - s.position);
    float facing = max(dot(n, view), 0.0), edge = 1.0 - facing;
    float highlight = max(dot(n, normalize(uSun + view)), 0.0);
    highlight *= highlight; highlight *= highlight; highlight *= highlight; highlight *= highlight; highlight *= highlight;
    float rimSide = clamp(0.6 - 0.9 * n.x * uSun.x + 0.3 * n.y, 0.0, 1.0);
    vec3 light = c * (mix(uGroundLight, uSkyLight, n.y * 0.5 + 0.5) + 0.1 * facing);
    light += (c * smoothstep(-0.15, 0.95, dot(n, uSun)) + highlight * s.gloss * 0.7) * uSunLight;
    light += (c * 0.6 + 0.16) * vec3(0.8, 0.92, 1.0) * (edge * edge * edge * rim * rimSide);
    return mix(light, c, s.glow);
}

#if LIGHT_VERTICES
VARYING vec4 vColor;
VARYING vec2 vUv;
#else
VARYING vec4 vColor;
VARYING vec3 vPosition, vNormal, vRest;
VARYING vec2 vUv, vFinish, vExtra;
#endif
)";

// The locations must match `Attribute`. Each column of a `mat3x4` here holds a row of the real
// matrix, so the vector stands on the left when multiplied. Without skinning, normals use
// cofactors, which keep them perpendicular under uneven scaling; the sign undoes the flip that
// mirroring would cause. `Unit` has a floor that keeps a zero normal from dividing by zero. `Move`
// runs before the projection so that its changes reach the screen. Haze under vertex lighting
// grows with `gl_Position.w` from 4 to 11.5, so 7.75 gives half.
constexpr std::string_view kVertexMain = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aSurface;
layout(location = 5) in vec4 aJoints;
layout(location = 6) in vec4 aWeights;
layout(location = 7) in vec3 aSmoothNormal;

// The upper three rows of each matrix that leads into the world: one for each bone, or the object's own.
#if SKINNED
uniform vec4 uRows[3 * MAX_BONES];
mat3x4 Bone(float joint) {
    int row = 3 * int(joint);
    return mat3x4(uRows[row], uRows[row + 1], uRows[row + 2]);
}
// Most vertices follow one or two bones. The loop stops once every vertex in a batch is done with its own, which
// saves fetching bones that a zero weight would leave out anyway.
mat3x4 ToWorld() {
    int bones = aWeights.w != 0.0 ? 4 : aWeights.z != 0.0 ? 3 : aWeights.y != 0.0 ? 2 : 1;
    mat3x4 sum = Bone(aJoints.x) * aWeights.x;
    for (int i = 1; i < bones; ++i) sum += Bone(aJoints[i]) * aWeights[i];
    return sum;
}
mat3 NormalsToWorld(mat3 rows) { return rows; }
#else
uniform vec4 uRows[3];
mat3x4 ToWorld() { return mat3x4(uRows[0], uRows[1], uRows[2]); }
mat3 NormalsToWorld(mat3 rows) {
    mat3 cofactors = mat3(cross(rows[1], rows[2]), cross(rows[2], rows[0]), cross(rows[0], rows[1]));
    return cofactors * sign(dot(rows[0], cofactors[0]));
}
#endif

vec3 Unit(vec3 v) { return v * inversesqrt(max(dot(v, v), 1e-30)); }

void main() {
    mat3x4 toWorld = ToWorld();
    mat3 normalsToWorld = NormalsToWorld(mat3(toWorld));
    vec3 smoothNormal = aSmoothNormal == vec3(0.0) ? aNormal : aSmoothNormal;
    Surface s = Surface(vec4(aPosition, 1.0) * toWorld, Unit(aNormal * normalsToWorld), aPosition,
                        Unit(smoothNormal * normalsToWorld), aUv, aSurface.zw, aColor, aSurface.x, aSurface.y);
#if MOVES
    Move(s);
#endif
    gl_Position = uViewProjection * vec4(s.position, 1.0);
#if LIGHT_VERTICES
    Paint(s);
    float haze = clamp((gl_Position.w - 4.0) / 7.5, 0.0, 1.0) * (1.0 - s.glow);
    vColor = vec4(Encode(Light(s, RIM) + uHaze * haze), s.color.a);
#else
    vColor = s.color;
    vPosition = s.position;
    vNormal = s.normal;
    vRest = s.rest;
    vFinish = vec2(s.gloss, s.glow);
    vExtra = s.extra;
#endif
    vUv = s.uv;
}
)";

// Under vertex lighting the colour arrives lit and encoded, and at most a texture is multiplied
// in. Otherwise `Paint` runs for each pixel, on a normal made unit length again because
// interpolation shortens it. That normal also stands in for `smoothNormal`, which is not passed
// between the stages. Only pixel lighting calls `Light` here, and an "encoded" asset must write
// display-ready colour itself, since `Encode` is skipped.
constexpr std::string_view kPixelMain = R"(
out vec4 oColor;
#if LIGHT_VERTICES && TEXTURED
uniform sampler2D _MainTex;
void main() { oColor = vColor * texture(_MainTex, vUv); }
#elif LIGHT_VERTICES
void main() { oColor = vColor; }
#else
void main() {
    vec3 normal = normalize(vNormal);
    Surface s = Surface(vPosition, normal, vRest, normal, vUv, vExtra, vColor, vFinish.x, vFinish.y);
    Paint(s);
#if LIGHT_PIXELS
    s.color.rgb = Light(s, RIM);
#endif
#if !ENCODED
    s.color.rgb = Encode(s.color.rgb);
#endif
    oColor = s.color;
}
#endif
)";

std::string Preamble(const ShaderSource& source, unsigned variant, bool pixelStage) {
    using enum ShaderSource::Lighting;
    // GLSL ES requires the version directive to come before everything else.
    std::string text = "#version 300 es\n";
    const auto define = [&text](std::string_view name, int value) {
        text += fmt::format("#define {} {}\n", name, value);
    };
    define("PIXEL_STAGE", pixelStage);
    define("SKINNED", (variant & kSkinned) != 0);
    define("TEXTURED", (variant & kTextured) != 0);
    define("LIGHT_VERTICES", source.lighting == Vertex);
    define("LIGHT_PIXELS", source.lighting == Pixel);
    define("ENCODED", source.lighting == Encoded);
    define("MOVES", source.moves);
    // Gives `uRows` the same limit that `SetMatrices` observes when it fills the array.
    define("MAX_BONES", kMaxBones);
    // The fixed decimals keep `RIM` a float, as GLSL ES does not convert integers: 1 is written as
    // 1.0000. The `#line` restarts the count where the asset's body follows, so that errors name
    // its own lines.
    return fmt::format("{}#define RIM {:.4f}\n#define VARYING {}\n{}#line 1\n", text, source.rim,
                       pixelStage ? "in" : "out", kShared);
}

}  // namespace

std::string ShaderSource::VertexStage(unsigned variant) const {
    // The vertex `main` calls `Paint` only under vertex lighting and `Move` only if the asset has
    // one. The body goes before `main`, since GLSL wants functions declared before their use.
    const bool needsBody = moves || lighting == Lighting::Vertex;
    return fmt::format("{}{}{}", Preamble(*this, variant, false), needsBody ? body : "", kVertexMain);
}

// A pixel-lit asset with a `Move` has its body in both stages, where `PIXEL_STAGE` tells it which
// one is being compiled.
std::string ShaderSource::PixelStage(unsigned variant) const {
    return fmt::format("{}{}{}", Preamble(*this, variant, true), lighting != Lighting::Vertex ? body : "", kPixelMain);
}

}  // namespace engine::gl
