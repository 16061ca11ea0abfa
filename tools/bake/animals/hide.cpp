/*
 * Builds the skin of a creature once for each level of detail. The trunk is lofted through rings
 * and painted by the way its faces point, then limbs, patches, trims and beads follow in that
 * order, since patches repaint whatever is already there. Each vertex is bound to one bone or
 * blended between two, by the node indices that Anatomy::Skeleton hands out. The colours come from
 * the coat, and the shapes from the anatomy and the recipe.
 */
#include "bake/animals/hide.h"

#include <utility>

#include <glm/gtx/spline.hpp>

#include "bake/kit/shapes.h"

namespace bake {
namespace {

// What one level of detail keeps. Its lengths apply before BakeCreature enlarges the model: at a
// scale of 2, an ear of 0.05 is judged as 0.05, though it ends up as 0.1.
struct Detail {
    int trunkSides;
    int limbSides;
    int trimSides;
    bool isRounded;      ///< Gets a ring between each two of the recipe's.
    float leastTrim;     ///< Metres: anything shorter is left out.
    float thinnestTrim;  ///< Antlers and tusks are thickened to this radius, to show from afar.
};

constexpr Detail details[] = {
    {12, 7, 5, true, 0, 0},
    {8, 5, 4, false, 0.06f, 0.008f},
    {6, 3, 3, false, 0.15f, 0.026f},
};

/// Below 1 a cross-section is fuller than an ellipse, as ribs are.
constexpr float fullness = 0.85f;

// A spoke whose z is 1 lands on the back and one of -1 on the belly, so the ring tilts with the
// line between them. The whole part of `spine` picks the first bone and the fraction is the share
// of the next: 1.25 is three quarters chest and one quarter neck. At `Head` itself the pair stays
// neck and head, with a share of 1.
Ring RingAt(const Station& station, int sides) {
    const Vec3 middle = (station.back + station.belly) / 2.0f;
    const int bone = std::min(int(station.spine), Head - 1);
    Ring ring;
    for (int side = 0; side < sides; ++side) {
        const Vec3 spoke = Heading(360.0f * float(side) / float(sides));
        // A fractional power of a negative number is NaN, so the sign is set aside and put back. A
        // spoke of 0.5 widens to about 0.55.
        const float across = std::copysign(std::pow(std::abs(spoke.x), fullness), spoke.x);
        ring.push_back({.position = middle + (station.back - middle) * spoke.z +
                                    Vec3(across * station.halfWidth, 0, 0),
                        .binding = {bone, bone + 1, station.spine - float(bone)}});
    }
    return ring;
}

/// Half-way from one station to the next, on a curve through their neighbours.
Station After(const std::vector<Station>& trunk, std::size_t i) {
    // The ends have no neighbour beyond them and stand in for it themselves. The caller makes sure
    // that `i + 1` exists.
    const Station& a = trunk[i == 0 ? 0 : i - 1];
    const Station& b = trunk[i];
    const Station& c = trunk[i + 1];
    const Station& d = trunk[std::min(i + 2, trunk.size() - 1)];
    return {glm::catmullRom(a.back, b.back, c.back, d.back, 0.5f),
            glm::catmullRom(a.belly, b.belly, c.belly, d.belly, 0.5f),
            (b.halfWidth + c.halfWidth) / 2, (b.spine + c.spine) / 2};
}

Mesh Trunk(const std::vector<Station>& trunk, const Detail& detail) {
    std::vector<Ring> rings;
    for (std::size_t i = 0; i < trunk.size(); ++i) {
        rings.push_back(RingAt(trunk[i], detail.trunkSides));
        if (detail.isRounded && i + 1 < trunk.size()) {
            rings.push_back(RingAt(After(trunk, i), detail.trunkSides));
        }
    }
    return Loft(rings);
}

Section Between(const Section& from, const Section& to, float share, float swell, int bone) {
    return {.centre = Mix(from.centre, to.centre, share),
            .radii = Mix(from.radii, to.radii, share) * swell,
            .binding = {bone}};
}

Mesh Limb(const Anatomy& anatomy, int limb, const Detail& detail) {
    // Muscle swells the upper bones, and the shank is thinner than its joints.
    constexpr float swells[] = {1.1f, 0.95f, 0.85f, 1.15f};
    const std::vector<Section>& joints = anatomy.limbs[limb];
    int above = IsFore(limb) ? Chest : Hips;

    // It grows out of the trunk, so that the shoulder or haunch shows no edge.
    const Section& top = joints[Upper];
    // An extra section above the first joint, nearer the middle and bound to the trunk's bone
    // alone, so that this end stays put when the limb swings.
    std::vector<Section> path{{.centre = top.centre * Vec3(0.55f, 1, 1) + up * top.radii.y * 0.75f,
                               .radii = top.radii * 0.55f,
                               .binding = {above}}};
    for (int i = 0; i < limbBoneCount; ++i) {
        const int bone = BoneOf(limb, i);
        path.push_back(joints[i]);
        // A joint is shared equally by the bone above it and its own, which makes it bend
        // smoothly. `exchange` yields the old `above` and leaves this bone there for the next
        // joint.
        path.back().binding = {std::exchange(above, bone), bone, 0.5f};
        if (detail.isRounded) {
            path.push_back(Between(joints[i], joints[i + 1], 0.5f, swells[i], bone));
        }
    }
    path.push_back(joints.back());
    // `above` is now the foot, which alone moves the tip of the toes.
    path.back().binding = {above};
    return Tube(path, detail.limbSides);
}

// Keeps references only, so the anatomy, the recipe and the coat must outlive it.
class Furrier {
public:
    Furrier(const Anatomy& anatomy, const Recipe& recipe, const Recipe& coat)
        : anatomy(anatomy), recipe(recipe), coat(coat) {}

    Mesh Hide(const Detail& detail) const {
        const Color fur = coat["fur"].Colour();
        const Color back = coat["back"].Colour();
        const Color belly = coat["belly"].Colour();
        Mesh hide = Trunk(anatomy.trunk, detail).PaintFaces([&](const Triangle& face) {
            const float facing = face.Normal().y;
            return Mix(Mix(fur, back, Ramp(0.45f, 0.95f, facing)), belly,
                       Ramp(-0.35f, -0.8f, facing));
        });
        for (int limb = 0; limb < limbCount; ++limb) hide.Add(PaintedLimb(limb, detail));
        // Patches come after the limbs, to cover them too, and before trims and beads, which keep
        // their own paint.
        for (const Recipe& patch : recipe["patches"].Items()) PaintPatch(hide, patch);
        for (const Recipe& trim : recipe["trims"].Items()) AddTrim(hide, trim, detail);
        for (const Recipe& bead : recipe["beads"].Items()) AddBead(hide, bead, detail);
        // The fixed seed makes every bake mottle alike.
        Random random(1);
        return hide.Mottle(random, 0.035f);
    }

private:
    Color Paint(const Recipe& name) const { return coat[name.Text()].Colour(); }

    Mesh PaintedLimb(int limb, const Detail& detail) const {
        const std::vector<Section>& joints = anatomy.limbs[limb];
        const Color fur = coat["fur"].Colour();
        const Color legs = coat["legs"].Colour();
        const Color feet = coat["feet"].Colour();
        return Limb(anatomy, limb, detail).PaintFaces([&](const Triangle& face) {
            const auto isFoot = [&](const Vertex& corner) {
                // A child's index is higher than its parent's, so the larger one names the lower
                // bone. On the left foreleg the foot's joint is bound to 9 and 10 and counts as
                // foot; a face that reaches up to the wrist does not.
                return std::max(corner.binding.bone, corner.binding.otherBone) ==
                       BoneOf(limb, Foot);
            };
            if (std::ranges::all_of(face.corners, isFoot)) return feet;
            // Fur gives way to the colour of the legs between the elbow or knee and the wrist or
            // hock.
            return Mix(fur, legs,
                       Ramp(joints[Lower].centre.y, joints[Shank].centre.y, face.Centre().y));
        });
    }

    /// [paint, centre, radii]: an ellipsoid with a soft edge, on both sides of the body.
    void PaintPatch(Mesh& hide, const Recipe& patch) const {
        const std::vector<Recipe> cells = patch.Items(3);
        const Color paint = Paint(cells[0]);
        const Vec3 centre = cells[1].Triple();
        const Vec3 radii = cells[2].Triple();
        hide.PaintFaces([&](const Triangle& face) {
            Vec3 place = face.Centre();
            // Folding x over lets one centre, given with a positive x, serve both flanks.
            place.x = std::abs(place.x);
            // The length is 1 on the ellipsoid's surface. With radii of 0.2, paint is full within
            // 0.17 of the centre and gone beyond 0.23.
            const float cover = Ramp(1.15f, 0.85f, glm::length((place - centre) / radii));
            return Mix(face.corners[0].color, paint, cover);
        });
    }

    /// An ear, a tail, an antler or a hat. One that starts off the middle comes as a pair.
    void AddTrim(Mesh& hide, const Recipe& trim, const Detail& detail) const {
        std::vector<Section> path = ReadPath(trim["path"]);
        for (Section& section : path) section.radii = glm::max(section.radii, detail.thinnestTrim);
        const Vec3 end = path.back().centre;
        const float lastStretch = glm::distance(path[path.size() - 2].centre, end);
        // A stout trim, such as a thick tail, is kept at every level however short it is.
        // Thickening cannot make one stout, as it stops at 0.026.
        const bool isStout = path[path.size() / 2].radii.y > 0.05f;
        if (!isStout && glm::distance(path[0].centre, end) < detail.leastTrim) return;

        const Color paint = Paint(trim["paint"]);
        const Color tip = trim.Has("tip") ? Paint(trim["tip"]) : paint;
        const Color front = trim.Has("front") ? Paint(trim["front"]) : paint;
        Mesh mesh = Tube(path, isStout ? detail.trunkSides * 2 / 3 : detail.trimSides);
        mesh.Bind({trim["on"].OneOf(trunkBones)}).PaintFaces([&](const Triangle& face) {
            // The tip reaches as far back as the last two rows of the path are apart, and wins
            // over the front.
            if (tip != paint && glm::distance(face.Centre(), end) < lastStretch) return tip;
            return face.Normal().z > 0.5f ? front : paint;
        });
        path[0].centre.x == 0 ? hide.Add(mesh) : hide.AddPair(mesh);
    }

    /// [paint, centre, radius]: an eye or a nose.
    void AddBead(Mesh& hide, const Recipe& bead, const Detail& detail) const {
        const std::vector<Recipe> cells = bead.Items(3);
        const Vec3 centre = cells[1].Triple();
        const float radius = cells[2].Number(0, 1);
        if (4 * radius < detail.leastTrim) return;
        Mesh mesh = Hull(SphereDirections(detail.isRounded ? 12 : 6), Paint(cells[0]));
        // The hull is scaled about its own centre before it moves; the other way round, its place
        // would shrink too.
        mesh.Scale(Vec3(radius)).Move(centre).Bind({Head});
        centre.x == 0 ? hide.Add(mesh) : hide.AddPair(mesh);
    }

    const Anatomy& anatomy;
    const Recipe& recipe;
    const Recipe& coat;
};

}  // namespace

std::vector<Mesh> Hides(const Anatomy& anatomy, const Recipe& recipe, const Recipe& coat) {
    std::vector<Mesh> hides;
    for (const Detail& detail : details)
        hides.push_back(Furrier(anatomy, recipe, coat).Hide(detail));
    return hides;
}

}  // namespace bake
