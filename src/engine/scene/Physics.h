#pragma once

#include "engine/math/Math.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace korvi {

class GameObject;
namespace dynamics {
class World;
}

/// One bit for each layer number.
using LayerMask = std::uint32_t;

/// Use it at once: it does not keep its object alive.
struct CastHit {
    /// On the surface that was met, and that surface's normal.
    Vec3 point, normal;
    float distance;
    GameObject* object;
};

/// The rigid-body world of the scenes' `Rigidbody` and `Collider` components. It moves only when told to.
class Physics {
public:
    Physics();
    ~Physics();

    /// For `GameObject::layer`. A name gets its number when it is first asked for.
    int layer(const QString& name);
    LayerMask mask(const QString& layerName) { return LayerMask{1} << layer(layerName); }

    /// Moves the world on, then raises the bodies' events in the order of their causes.
    void simulate(float duration);

    /// Casts pass through triggers, disabled colliders, kinematic bodies and whatever they start inside of.
    std::optional<CastHit> sphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                      LayerMask layers) const;
    std::optional<CastHit> raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers) const {
        return sphereCast(origin, 0, direction, maxDistance, layers);
    }

    dynamics::World& world() { return *world_; }

private:
    std::unique_ptr<dynamics::World> world_;
    QStringList layerNames_{"Default"};
};

Physics& physics();

} // namespace korvi
