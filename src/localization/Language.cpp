/*
 * Builds the index that `ContainsKey` and `GetValue` read; until then they find nothing.
 */
#include "localization/Language.h"

#include "engine/core/Log.h"

namespace korvi {

void Language::CreateDictionary() {
    // Without this, a second call would report every key as a duplicate.
    dictionary.clear();
    for (const auto& [key, value] : data) {
        if (ContainsKey(key))
            Log::warning("DUPLICATE KEY FOUND: " + key);
        else
            dictionary.insert(key, value);
    }
}

} // namespace korvi
