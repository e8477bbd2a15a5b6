/*
 * Keeps the tree of scene objects and passes its changes on to the components. Adding a component
 * enrols it with the scenes, and a change of parent or activity walks the subtree so that the
 * components bring their hooks in line. Destroying marks the whole subtree and leaves the freeing
 * to the scenes' reaping.
 */
#include "engine/scene/GameObject.h"

#include "engine/scene/Component.h"

namespace korvi {

GameObject::GameObject(QString objectName) : name(std::move(objectName)) {}

GameObject::~GameObject() = default;

Component& GameObject::adopt(std::unique_ptr<Component> component) {
    Component& added = *components_.emplace_back(std::move(component));
    // Set before enrolment, which outside a build refreshes the component at once, so its hooks
    // can already call `object()`.
    added.object_ = this;
    if (destroyed_) added.destroy();
    scenes().enrol(added);
    return added;
}

GameObject& GameObject::createChild(const QString& childName) {
    GameObject& child = scenes().create(childName);
    child.attachTo(this);
    return child;
}

GameObject* GameObject::findChild(const QString& childName) const {
    for (GameObject* child : children_)
        if (child->name == childName && !child->destroyed_) return child;
    return nullptr;
}

void GameObject::attachTo(GameObject* newParent) {
    if (parentObject_) {
        // Unloading looks at the scene name of top-level objects only, so a leaving child takes
        // its root's name while the link to it still exists.
        sceneName_ = root().sceneName_;
        std::erase(parentObject_->children_, this);
    }
    parent_ = parentObject_ = newParent;
    if (!newParent) return;
    newParent->children_.push_back(this);
    if (newParent->destroyed_) destroy();
}

void GameObject::setParent(GameObject* newParent) {
    // Read before the parent changes, because all three are computed through the parent link.
    const Vec3 worldPosition = position();
    const Quat worldRotation = rotation();
    const Vec3 worldScale = scale();
    attachTo(newParent);
    setPosition(worldPosition);
    setRotation(worldRotation);
    // A world scale of 6 under a parent of scale 2 becomes a local scale of 3.
    localScale = newParent ? worldScale / newParent->scale() : worldScale;
    refreshComponents();
}

void GameObject::setActive(bool active) {
    if (std::exchange(active_, active) != active) refreshComponents();
}

void GameObject::refreshComponents() {
    // The components added by a build are refreshed when its outermost call ends.
    if (scenes().isBuilding()) return;
    // By index: a hook may add components and children.
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->refresh();
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->refreshComponents();
}

void GameObject::destroy() {
    destroyed_ = true;
    endActivity();
    scenes().hasDestroyed_ = true;
    for (const auto& component : components_) component->destroy();
    for (GameObject* child : children_) child->destroy();
}

void GameObject::sendMessage(const QString& operation) {
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->receive(operation);
}

} // namespace korvi
