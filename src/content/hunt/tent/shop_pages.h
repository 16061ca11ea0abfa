/// The shop's four pages: a carousel of goods, and beside it the figures of the one on show.
#pragma once

#include <vector>

#include "content/items/shop_rows.h"
#include "content/theme/element.h"

namespace content {

engine::SceneObject& WeaponPage(Element parent, const std::vector<ShopRow>& rows);
engine::SceneObject& BagPage(Element parent, const std::vector<ShopRow>& rows);
engine::SceneObject& FoodPage(Element parent, const std::vector<ShopRow>& rows);
engine::SceneObject& OtherPage(Element parent, const std::vector<ShopRow>& rows);

}  // namespace content
