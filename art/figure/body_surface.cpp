// The right half of the body is lofted ring by ring, eased at the shoulder and the hip, and then mirrored.
#include <array>
#include <numeric>

#include "art/figure/physique.h"
#include "art/figure/skeleton.h"

namespace art::figure {
namespace {

// A limb's ring must fit both its openings. The armhole's edge has 2 * (2 + 4) = 12 vertices, and
// the leg takes the kHalfColumns + 1 of the lowest row and one more between the legs.
constexpr int kHalfColumns = kTrunkColumns / 2;
constexpr int kLimbColumns = 12;
// Heights from the hip to the neck. The armhole is found by row number, and spans 1.18 to 1.3 m; a
// height put in below it moves the hole.
constexpr std::array kTrunkRows{0.84f, 0.89f,  0.945f, 1.0f,  1.05f, 1.1f, 1.14f,
                                1.18f, 1.245f, 1.3f,   1.33f, 1.36f, 1.43f};
// Distances from the shoulder along the arm.
constexpr std::array kArmRings{0.008f, 0.04f, 0.08f, 0.13f, 0.19f, 0.23f, 0.255f, 0.28f, 0.36f, 0.455f, 0.49f};
// Heights going down, all below the vertex between the legs at 0.775 m.
constexpr std::array kLegRings{0.755f, 0.69f, 0.61f, 0.54f, 0.5f, 0.47f, 0.44f, 0.36f, 0.26f, 0.16f, 0.08f};

/// The arm grows from a hole in the trunk, two rows high and four columns wide.
constexpr int kArmpitRow = 7;
constexpr int kArmholeColumn = 3;

using Ring = std::array<std::uint32_t, kLimbColumns>;

// Builds the +X half in a fixed order: the trunk first, as the arm and the leg grow from its
// vertices by number, and the easing last, when all the neighbours are there.
class HalfBody {
public:
    explicit HalfBody(const Physique& physique) : physique_(physique) {
        AddTrunk();
        AddArm();
        AddLeg();
        Ease();
    }

    /// Both halves, sharing the vertices of the middle.
    Mesh Mirror() const {
        Mesh whole = mesh_;
        // Gives for each vertex the number of its mirror image. One on the middle is its own twin,
        // which joins the halves without a seam.
        std::vector<std::uint32_t> twins(mesh_.vertices.size());
        std::iota(twins.begin(), twins.end(), 0);
        for (std::uint32_t& twin : twins) {
            if (onMiddle_[twin]) continue;
            whole.vertices.push_back({mesh_.vertices[twin].position * Vec3(-1, 1, 1)});
            twin = static_cast<std::uint32_t>(whole.vertices.size() - 1);
        }
        // Mirroring turns a triangle inside out, so the corners are read backwards to make it face
        // outwards again.
        for (auto index = mesh_.indices.rbegin(); index != mesh_.indices.rend(); ++index) {
            whole.indices.push_back(twins[*index]);
        }
        // Only now, when both halves are joined, do the normals along the middle take in both
        // sides.
        return whole.SmoothNormals();
    }

private:
    // Holds only because the trunk's vertices are the first in the mesh, row by row.
    static std::uint32_t TrunkVertex(int row, int column) { return row * (kHalfColumns + 1) + column; }

    std::uint32_t AddVertex(Vec3 position, bool onMiddle = false) {
        mesh_.vertices.push_back({position});
        onMiddle_.push_back(onMiddle);
        return static_cast<std::uint32_t>(mesh_.vertices.size() - 1);
    }

    void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        mesh_.indices.insert(mesh_.indices.end(), {a, b, c, a, c, d});
    }

    void AddTrunk() {
        // The leg is blended in, so that the lowest rows already follow the hip from which the leg
        // goes on.
        const Field field = [this](Vec3 p) { return sdf::SmoothMin(physique_.Trunk(p), physique_.Leg(p), 0.025f); };
        for (const float height : kTrunkRows) {
            for (int column = 0; column <= kHalfColumns; ++column) {
                const Vec2 around = OnCircle(static_cast<float>(column) / kTrunkColumns);
                // The first and the last column, front and back. Their x is set to exactly 0,
                // since a rounded sine would leave them just off the plane that the halves share.
                const bool onMiddle = column % kHalfColumns == 0;
                AddVertex(CastOutwards(field, {0, height, -0.01f}, {onMiddle ? 0 : around.y, 0, around.x}), onMiddle);
            }
        }
        for (int row = 0; row + 1 < std::ssize(kTrunkRows); ++row) {
            for (int column = 0; column < kHalfColumns; ++column) {
                const bool inArmhole = row >= kArmpitRow && row < kArmpitRow + 2 && column >= kArmholeColumn &&
                                       column < kArmholeColumn + 4;
                // Leaves out eight quads. Three vertices of the row in the middle of the hole are
                // then in no triangle at all.
                if (inArmhole) continue;
                AddQuad(TrunkVertex(row, column), TrunkVertex(row, column + 1), TrunkVertex(row + 1, column + 1),
                        TrunkVertex(row + 1, column));
            }
        }
    }

    /// Continues a limb from `ring`, whose first vertex lies `startTurns` from the front towards `outwards`.
    void Extend(Ring& ring, const Field& field, Vec3 center, Vec3 outwards, float startTurns) {
        Ring next;
        for (int i = 0; i < kLimbColumns; ++i) {
            const Vec2 around = OnCircle(startTurns + static_cast<float>(i) / kLimbColumns);
            next[i] = AddVertex(CastOutwards(field, center, kForward * around.x + outwards * around.y));
        }
        for (int i = 0; i < kLimbColumns; ++i) {
            const int after = (i + 1) % kLimbColumns;
            // Vertex i of the new ring is joined to vertex i of the old one, so both must start at
            // the same side and run the same way, or the limb is twisted.
            AddQuad(next[i], next[after], ring[after], ring[i]);
        }
        ring = next;
    }

    void AddArm() {
        // Row and column, once round the edge of the hole. It starts in the middle of the front
        // edge, and after a quarter, at {2, 2}, is in the middle of the top; this matches a ring
        // that starts at the front and turns towards `outwards`.
        constexpr Int2 kHole[kLimbColumns] = {{1, 0}, {2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4},
                                              {1, 4}, {0, 4}, {0, 3}, {0, 2}, {0, 1}, {0, 0}};
        Ring ring;
        for (int i = 0; i < kLimbColumns; ++i)
            ring[i] = TrunkVertex(kArmpitRow + kHole[i].x, kArmholeColumn + kHole[i].y);
        const Vec3 along = ArmDirection();
        for (const float distance : kArmRings) {
            // The first rings fan out from the upright armhole.
            const Vec3 outwards = Normalized(Lerp(kUp, Vec3(-along.y, along.x, 0), 0.1f + distance / 0.09f));
            Extend(
                ring, [this](Vec3 p) { return physique_.Arm(p); }, Joint("RightUpperArm") + along * distance, outwards,
                0);
        }
    }

    void AddLeg() {
        Ring ring;
        // Takes the lowest row from front to back. The last place is only a filler, replaced by
        // the new vertex between the legs.
        std::iota(ring.begin(), ring.end(), TrunkVertex(0, 0));
        ring.back() = AddVertex({0, 0.775f, -0.005f}, true);
        const Vec3 knee = Joint("RightLowerLeg");
        for (const float height : kLegRings) {
            const Vec3 end = Joint(height > knee.y ? "RightUpperLeg" : "RightFoot");
            Vec3 center = Lerp(knee, end, InverseLerp(knee.y, end.y, height));
            center.y = height;
            // Vertex 0 is on the body's middle, two steps inwards from the leg's front. Vertex 2
            // then faces forwards, and the last, at 11 - 2 = 9 steps or three quarters of a turn,
            // faces the other leg.
            Extend(
                ring, [this](Vec3 p) { return physique_.Leg(p); }, center, kRight, -2.0f / kLimbColumns);
        }
    }

    /// Evens out the vertices round the shoulder, where rings of two directions meet, and lays them on the blend.
    void Ease() {
        constexpr int kRounds = 3;
        const Field whole = [this](Vec3 p) { return physique_.Whole(p); };
        const Vec3 shoulder = Joint("RightUpperArm");
        for (int round = 0; round < kRounds; ++round) {
            // The sum of the neighbours, with their number in w. It is gathered before any vertex
            // moves, so the result does not hang on their order.
            std::vector<Vec4> neighbours(mesh_.vertices.size());
            for (std::size_t corner = 0; corner < mesh_.indices.size(); ++corner) {
                // The next corner of the same triangle: 3 leads to 4, 4 to 5, and 5 back to 3.
                const std::size_t next = corner - corner % 3 + (corner + 1) % 3;
                neighbours[mesh_.indices[corner]] += Vec4(mesh_.vertices[mesh_.indices[next]].position, 1);
            }
            for (std::size_t i = 0; i < neighbours.size(); ++i) {
                Vec3& position = mesh_.vertices[i].position;
                const float pull = 0.4f * SmoothStep(0.15f, 0.09f, glm::distance(position, shoulder));
                // A w of 0 marks the unused vertices in the armhole, which would divide by zero.
                // Those on the middle must stay on the plane that Mirror shares, and the rows
                // above 1.35 m keep the neck as it was cast.
                if (pull == 0 || neighbours[i].w == 0 || onMiddle_[i] || position.y > 1.35f) continue;
                position = Lerp(position, Vec3(neighbours[i]) / neighbours[i].w, pull);
                // The point of the shoulder is left to sink, which rounds it off when the arm hangs.
                const bool onPoint = position.y > shoulder.y && position.x > shoulder.x - 0.015f && round > 0;
                // In the first round every moved vertex is put back on the surface; in the later
                // two the point of the shoulder is not.
                if (!onPoint) position = SnapToSurface(whole, position);
            }
        }
    }

    Physique physique_;
    Mesh mesh_;
    // One for each vertex of mesh_, which is why vertices are added through AddVertex alone.
    std::vector<bool> onMiddle_;
};

}  // namespace

Mesh BodySurface(const Physique& physique) {
    return HalfBody(physique).Mirror().Compact();
}

}  // namespace art::figure
