/// The shapes that an item may have. Each faces +z, and is bold enough to be read at 76 pixels.
#pragma once

#include "bake/kit/mesh.h"
#include "bake/recipe.h"

namespace bake {

/// One entry of the recipe.
struct Item {
    Recipe entry;
    Recipe palette;
    Random random;

    Color Paint(std::string_view name) const { return palette[name].Colour(); }
    /// A colour that the entry chooses.
    Color Own(std::string_view key) const { return entry[key].Colour(); }
};

// Gear.
Mesh AmmunitionBox(Item& item);
Mesh Quarrels(Item& item);
Mesh AidKit(Item& item);
Mesh Pack(Item& item);
Mesh Goggles(Item& item);

// Food.
Mesh Apple(Item& item);
Mesh Tin(Item& item);
Mesh Stew(Item& item);

// Loot.
Mesh Hide(Item& item);
Mesh Meat(Item& item);
Mesh Antlers(Item& item);
Mesh Fangs(Item& item);

}  // namespace bake
