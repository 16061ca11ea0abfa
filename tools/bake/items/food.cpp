/*
 * Models three foods, each a lathed body with smaller shapes set on or into it. Colours come from
 * the item's paints, and the stew also draws on the item's random numbers for its morsels. Lathe
 * profiles are pairs of radius and height, listed from the bottom up the outside. Added details
 * sit a fraction outside the surface they decorate or start beneath it, so that neither gaps nor
 * coinciding faces appear.
 */
#include "bake/items/shapes.h"
#include "bake/kit/shapes.h"

namespace bake {

Mesh Apple(Item& item) {
    // The profile begins and ends on the axis, a little inside the lowest and highest points,
    // which makes the hollows at both ends. The stalk starts at 0.028, the bottom of the upper
    // one.
    Mesh apple = Lathe({{0, -0.034f},
                        {0.016f, -0.04f},
                        {0.032f, -0.027f},
                        {0.043f, -0.002f},
                        {0.042f, 0.019f},
                        {0.031f, 0.035f},
                        {0.015f, 0.038f},
                        {0, 0.028f}},
                       11, item.Paint("red"));
    apple.PaintFaces([&](const Triangle& face) {
        // The blush is strongest on faces towards (0.6, 0.3, 0.7). That vector is about 0.97 long,
        // so the product stays below the ramp's end at 1.3 and no face turns fully to the accent
        // colour.
        const float blush = Ramp(0.6f, 1.3f, glm::dot(face.Normal(), Vec3(0.6f, 0.3f, 0.7f)));
        return Mix(item.Paint("red"), item.Paint("accent"), blush);
    });
    apple.Add(Rod(up * 0.028f, {0.006f, 0.058f, 0}, 0.003f, item.Paint("leather")));
    // The leaf's profile lies in the plane of z and y; the turn lays it along -x, away from the
    // lean of the stalk.
    return apple.Add(Extrude({{0, 0}, {0.012f, 0.013f}, {0.04f, 0.016f}, {0.026f, -0.002f}}, 0.002f,
                             item.Paint("leaf"))
                         .Turn({0, -90, 0})
                         .Move(up * 0.046f));
}

/// With a fish on its label.
Mesh Tin(Item& item) {
    constexpr int sides = 14;
    Mesh tin = Lathe({{0.043f, -0.042f},
                      {0.043f, -0.037f},
                      {0.04f, -0.036f},
                      {0.04f, 0.036f},
                      {0.043f, 0.037f},
                      {0.043f, 0.042f},
                      {0.038f, 0.042f},
                      {0.036f, 0.037f}},
                     sides, item.Paint("steel"));
    // The label is only 0.0005 outside the wall, so it needs the same number of sides. With
    // others, the tin's corners at 0.04 could come through its flats, which lie at about 0.0395.
    tin.Add(Lathe({{0.0405f, -0.03f}, {0.0405f, 0.028f}}, sides, item.Paint("blue")));
    tin.Add(Lathe({{0.007f, 0.037f}, {0.007f, 0.042f}, {0.013f, 0.042f}, {0.013f, 0.037f}}, 8,
                  item.Paint("brass"), Ends::Open));

    // The fish is a row of sections round the tin, each given by its angle and half its height. It
    // opens from a point at -48 degrees, narrows to 0.003 at 28 and flares into the tail at 48.
    std::vector<Ring> fish;
    for (const auto& [angle, half] : {std::pair{-48.0f, 0.0f},
                                      {-36.0f, 0.01f},
                                      {-18.0f, 0.015f},
                                      {0.0f, 0.014f},
                                      {16.0f, 0.008f},
                                      {28.0f, 0.003f},
                                      {48.0f, 0.015f}}) {
        // Between sections the skin runs straight and dips inwards. Over the widest step, 20
        // degrees, it still keeps a radius of about 0.0414, outside the label's 0.0405. The third
        // corner lies inside the tin and is never seen.
        const Vec3 skin = Heading(angle) * 0.042f;
        const Color cream = item.Paint("cream");
        fish.push_back(
            {{skin + up * half, cream}, {skin - up * half, cream}, {skin * 0.8f, cream}});
    }
    return tin.Add(Loft(fish));
}

Mesh Stew(Item& item) {
    constexpr int sides = 12;
    Mesh bowl = Lathe({{0.04f, -0.05f},
                       {0.045f, -0.04f},
                       {0.075f, -0.02f},
                       {0.09f, 0.02f},
                       {0.083f, 0.02f},
                       {0.075f, 0}},
                      sides, item.Paint("cream"));
    bowl.Add(Lathe({{0.081f, -0.006f}, {0.087f, 0.009f}}, sides, item.Paint("blue"), Ends::Open));
    bowl.Add(Lathe({{0.08f, 0.011f}, {0, 0.018f}}, sides, item.Paint("copper")));
    // "walnut" is listed twice, so it colours six of the fourteen morsels.
    const char* const morsels[] = {"walnut", "accent", "birch", "walnut", "leaf"};
    for (int i = 0; i < 14; ++i) {
        // A sunflower spiral: the square root keeps the spacing even, and the last centre lies
        // 0.065 out, within the surface's 0.08.
        const Vec3 place =
            Heading(goldenAngle * float(i)) * 0.018f * std::sqrt(float(i)) + up * 0.02f;
        bowl.Add(Blob({0.016f, 0.012f, 0.015f}, 8, 0.15f,
                      item.Paint(morsels[i % std::size(morsels)]), item.random)
                     .Move(place));
    }
    const Color steel = item.Paint("steel");
    // The first point is below the surface of the stew, which hides the open end of the spoon's
    // handle.
    return bowl.Add(Tube({{{-0.03f, 0.01f, -0.02f}, Vec2(0.005f), steel},
                          {{-0.07f, 0.07f, -0.04f}, Vec2(0.009f), steel},
                          {{-0.08f, 0.082f, -0.045f}, Vec2(0.005f), steel}},
                         5));
}

}  // namespace bake
