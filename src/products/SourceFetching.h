#pragma once

#include "engine/core/Routine.h"

namespace korvi {

class Product;

/// Fetches the product's sources one after another into its `parameters`. The product must host the routine.
Routine fetchSources(Product* product);
/// Clears the saved address of each of the product's `parameters`, and drops those.
void forgetSources(Product& product);

} // namespace korvi
