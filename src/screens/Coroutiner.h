#pragma once

#include "engine/scene/Component.h"

namespace korvi {

/// Keeps its object across scene loads.
class DDOL : public Component {
    void onCreate() override { object().keepAcrossScenes(); }
};

class CoroutinerInstance : public DDOL {};

class Coroutiner {
public:
    /// Runs the routine on an object of its own, which outlives the scene and goes when the routine ends. The
    /// routine may therefore reach the scene's objects through handles only. Destroy the result to stop it.
    static Handle<GameObject> StartCoroutine(Routine routine);

private:
    static inline int test = 0; // names the hosts
};

} // namespace korvi
