#pragma once

#include "products/ProductType.h"

namespace korvi {

/// The shop's categories in the groups "3D" and "2D", with the products that come with the game.
ProductTypeList shopCategories();

} // namespace korvi
