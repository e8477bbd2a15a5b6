/*
 * Builds, runs and tears down scenes. Builders create objects whose components are enrolled in one
 * list, and the hooks of all the components a build added wait until its outermost call ends.
 * Destruction only sets flags; reaping then stops the marked components, calls their last hooks
 * and frees them. The end of the frame reaps first and then carries out an activated scene change,
 * so objects are not freed in the middle of a hook pass.
 */
#include "engine/scene/Scenes.h"

#include "engine/scene/Component.h"

#include <QScopedValueRollback>

namespace korvi {

std::shared_ptr<SceneLoad> Scenes::loadInBackground(const QString& name) {
    auto load = std::make_shared<SceneLoad>();
    load->name_ = name;
    // An unknown name leaves an earlier pending load in place, and the returned load never becomes
    // ready.
    if (builders_.contains(name))
        pendingLoad_ = load;
    else
        Log::fault("No such scene: " + name);
    return load;
}

void Scenes::loadAdditive(const QString& name, const Builder& builder) {
    build([&] {
        // The previous name comes back when the scope ends, even by an exception, so nested
        // additive builds name their objects correctly.
        const QScopedValueRollback scope(additiveName_, name);
        builder();
    });
}

void Scenes::unload(const QString& name) {
    for (const auto& object : objects_)
        if (!object->parent() && !object->persistent_ && object->sceneName_ == name) object->destroy();
}

GameObject& Scenes::create(const QString& name) {
    GameObject& object = *objects_.emplace_back(new GameObject(name));
    object.sceneName_ = additiveName_.isEmpty() ? currentName_ : additiveName_;
    return object;
}

void Scenes::build(const Builder& builder) {
    // New components are appended, so with 10 present and 3 added, the passes below cover indices
    // 10 to 12. Both loops read the size afresh and so also reach components that a hook adds.
    const std::size_t first = components_.size();
    ++buildDepth_;
    contain(builder);
    // An inner build leaves its components to the outermost one, whose starting index lies at or
    // before theirs.
    if (--buildDepth_ > 0) return;
    for (std::size_t i = first; i < components_.size(); ++i) components_[i]->create();
    for (std::size_t i = first; i < components_.size(); ++i) components_[i]->refresh();
}

void Scenes::enrol(Component& component) {
    components_.push_back(&component);
    if (!isBuilding()) component.refresh();
}

std::vector<Component*> Scenes::livingComponents() const {
    auto living = components_;
    std::erase_if(living, [](const Component* component) { return component->destroyed_; });
    return living;
}

Handle<GameObject> Scenes::findObject(const QString& name) const {
    for (const auto& object : objects_)
        if (object->name == name && !object->isDestroyed()) return *object;
    return {};
}

void Scenes::forEachCreated(const Hook& hook) {
    // Works on a copy of the list, so components added by a hook are not visited in this pass.
    for (Component* component : livingComponents())
        if (component->created_) contain([&] { hook(*component); });
}

void Scenes::forEachRunning(const Hook& hook) {
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& component = *components_[i];
        if (component.started_ && component.isRunning()) contain([&] { hook(component); });
    }
}

void Scenes::startComponents() {
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& component = *components_[i];
        // Marked as started before the call, so `onStart` is not repeated even if it leads back
        // here.
        if (component.isRunning() && !std::exchange(component.started_, true)) contain([&] { component.onStart(); });
    }
}

void Scenes::endFrame() {
    reap();
    if (!pendingLoad_) return;
    pendingLoad_->ready_ = true;
    if (!pendingLoad_->activated_) return;
    // Taken out before the switch, so a load requested by a hook or builder during it stays
    // pending for a later frame.
    const auto load = std::exchange(pendingLoad_, nullptr);
    switchTo(load->name_);
    load->done_ = true;
}

void Scenes::switchTo(const QString& name) {
    contain([&] { onUnloading.raise(currentName_); });
    // Top-level objects are enough, as destroying one also destroys its children.
    for (const auto& object : objects_)
        if (!object->parent() && !object->persistent_) object->destroy();
    reap();
    engine().scheduler.sweep();
    currentName_ = name;
    build(builders_.at(name));
    // Takes away what the build itself destroyed, such as the object of a second single component,
    // before the scene is announced.
    reap();
    contain([&] { onLoaded.raise(name); });
}

void Scenes::destroyEverything() {
    // Last hooks may create new objects, so this repeats until none is left.
    while (!objects_.empty()) {
        for (const auto& object : objects_) object->destroy();
        reap();
    }
}

void Scenes::reap() {
    if (!hasDestroyed_) return;
    // All that go together stay reachable through their last hooks, which may destroy more.
    while (std::exchange(hasDestroyed_, false)) {
        std::vector<Component*> leaving;
        std::ranges::copy_if(components_, std::back_inserter(leaving), &Component::destroyed_);
        // All of them stop before the first `onDestroy`, and clearing `created_` keeps a further
        // round from calling that hook twice.
        for (Component* component : leaving) component->setRunning(false);
        for (Component* component : leaving)
            if (std::exchange(component->created_, false)) contain([&] { component->onDestroy(); });
    }
    freeDestroyed();
}

void Scenes::freeDestroyed() {
    std::erase_if(components_, [](const Component* component) { return component->destroyed_; });
    // Destructors run only once the lists are whole again, components before their objects.
    std::vector<std::unique_ptr<Owner>> remains;
    for (const auto& object : objects_) {
        for (auto& component : object->components_) {
            if (!component->destroyed_) continue;
            component->endExistence();
            remains.push_back(std::move(component));
        }
        std::erase(object->components_, nullptr);
    }
    for (auto& object : objects_) {
        if (!object->destroyed_) continue;
        object->endExistence();
        // A child of a destroyed parent needs no detaching, since both go; a living parent must
        // drop its pointer to this object.
        if (object->parent() && !object->parent()->destroyed_) object->attachTo(nullptr);
        remains.push_back(std::move(object));
    }
    std::erase(objects_, nullptr);
    for (auto& remain : remains) remain.reset();
}

} // namespace korvi
