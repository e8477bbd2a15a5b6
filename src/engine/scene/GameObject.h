#pragma once

#include "engine/core/Owner.h"
#include "engine/scene/Transform.h"

#include <QString>

namespace korvi {

class Component;

/// A node of a scene: a placement that owns components and child objects. Made by `Scenes::create` or
/// `createChild`, owned by the scene, and held by everyone else through a `Handle`.
class GameObject final : public Owner, public Transform {
public:
    ~GameObject() override;

    QString name;
    int layer = 0;

    /// While a scene is being built the component's hooks wait for the end of the build; later they run at once.
    template <class T, class... Args>
    T& add(Args&&... args) {
        return static_cast<T&>(adopt(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    /// The first component of that type, or null.
    template <class T>
    T* get() const {
        for (const auto& component : components_)
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        return nullptr;
    }
    /// As `get`, going on through the objects below this one, active or not.
    template <class T>
    T* getInChildren() const {
        if (T* own = get<T>()) return own;
        for (const GameObject* child : children_)
            if (T* found = child->getInChildren<T>()) return found;
        return nullptr;
    }

    GameObject& createChild(const QString& childName);
    GameObject* parent() const { return parentObject_; }
    const std::vector<GameObject*>& children() const { return children_; }
    GameObject* findChild(const QString& childName) const;
    /// Keeps the world placement. The object then lasts as long as its new parent.
    void setParent(GameObject* newParent);

    /// Components run only while their object and all above it are active. They are created on first activation.
    void setActive(bool active);
    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const { return active_ && (!parentObject_ || parentObject_->activeInHierarchy()); }

    /// Keeps this top-level object and all below it when the scene changes.
    void keepAcrossScenes() { persistent_ = true; }
    /// Hooks, routines and subscriptions end at once; the objects go at the end of the frame.
    void destroy();
    bool isDestroyed() const { return destroyed_; }

    /// Calls the operation that this object's components expose under that name.
    void sendMessage(const QString& operation);

private:
    friend class Scenes;
    explicit GameObject(QString objectName);

    Component& adopt(std::unique_ptr<Component> component);
    void attachTo(GameObject* newParent);
    void refreshComponents();
    const GameObject& root() const { return parentObject_ ? parentObject_->root() : *this; }

    GameObject* parentObject_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    QString sceneName_;
    bool active_ = true;
    bool persistent_ = false;
    bool destroyed_ = false;
};

} // namespace korvi
