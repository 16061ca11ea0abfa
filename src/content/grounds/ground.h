/// A hunting ground as it is before any scene: its record, its baked layout, and where animals can
/// walk on it. `BuildGround` puts one into a scene.
#pragma once

#include <memory>
#include <string>

#include "content/grounds/ground_layout.h"
#include "engine/navigation/nav_mesh_build.h"
#include "engine/render/environment.h"
#include "engine/scene/scenes.h"

namespace content {

/// The light and the weather of a ground on a fine morning, from data/grounds.json.
struct GroundRecord {
    static GroundRecord Load(const std::string& name);

    engine::Environment environment;
    engine::Color sunColor;
    float sunIntensity = 1;
    engine::Quat sunRotation;
    float hueSpread = 0;  ///< How far single plants stray towards red or yellow, as a share.
    engine::Color waterColor;
    engine::Vec2 current;  ///< How fast the ripples drift, in texture widths a second.
    std::string forage;    ///< Of the ground's plants, the one that a hunter can pick and eat.
};

class Ground {
public:
    /// By the name of its recipe, such as "forest". The last one asked for is kept, so a restart
    /// costs little.
    /// Throws `ResourceError` for what is missing or damaged.
    static std::shared_ptr<Ground> Named(const std::string& name);
    /// The slow part of that, for a `SceneDefinition`'s `prepare`.
    static engine::SceneDefinition::Steps Preparation(const std::string& name);

    explicit Ground(const std::string& name);

    /// Waits for the navigation mesh if it is still being worked out.
    std::shared_ptr<const engine::NavMesh> Navigation() { return NavigationWork().Finish(); }

    const std::string name;
    const GroundRecord record;
    const GroundLayout layout;

private:
    /// Begins it when first asked, so a ground that is only looked at never pays for it.
    engine::NavMeshBuild& NavigationWork();

    std::optional<engine::NavMeshBuild> navigation;
};

}  // namespace content
