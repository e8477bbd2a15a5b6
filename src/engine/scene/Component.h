#pragma once

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"

namespace korvi {

/// A piece of behaviour on a scene object. Disabling it stops its hooks and the subscriptions it made in
/// `onEnable`; its routines and other subscriptions go on until it is destroyed.
class Component : public Owner {
public:
    /// Not available in the constructor.
    GameObject& object() const { return *object_; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Enabled, on an active object, and not destroyed.
    bool isRunning() const { return running_ && !destroyed_; }
    /// Removes this component alone; see `GameObject::destroy`.
    void destroy();

protected:
    /// Once. In a new scene every component is wired and created before any is enabled.
    virtual void onCreate() {}
    virtual void onEnable() {}
    /// Once, before the first `onUpdate`.
    virtual void onStart() {}
    virtual void onUpdate() {}
    /// Every `Time::fixedStep`.
    virtual void onPhysicsStep() {}
    /// After every `onPhysicsStep` of the step: for the component that moves the world.
    virtual void onAdvanceWorld() {}
    virtual void onPause(bool /*paused*/) {}
    virtual void onQuit() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

    /// Lets `GameObject::sendMessage` reach an operation by name.
    template <class Function>
    void expose(const QString& operation, Function function) {
        operations_.emplace_back(operation, bind(std::move(function)));
    }

private:
    friend class Engine;
    friend class GameObject;
    friend class Scenes;

    void onSubscribed(const Subscription& subscription) override;
    void create();
    /// Brings the hooks in line with the flags of the component and its objects.
    void refresh();
    void setRunning(bool running);
    void receive(const QString& operation);

    GameObject* object_ = nullptr;
    std::vector<Subscription> whileEnabled_;
    std::vector<std::pair<QString, Callback<>>> operations_;
    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;
    bool enabling_ = false;
    bool started_ = false;
    bool destroyed_ = false;
};

/// A component of which one lives at a time: `class AudioManager : public SingleComponent<AudioManager>`.
template <class T>
class SingleComponent : public Component {
public:
    /// Absent before the first has been created and after it has been destroyed.
    static Handle<T> Instance() { return instance_; }

protected:
    /// For `onCreate`. When another instance lives, destroys this one's object and gives false; no hook but
    /// `onDestroy` then follows.
    bool claimInstance() {
        if (instance_ && !instance_->object().isDestroyed()) {
            object().destroy();
            return false;
        }
        replaceInstance();
        return true;
    }
    void replaceInstance() { instance_ = static_cast<T*>(this); }
    bool isInstance() const { return instance_.get() == this; }

private:
    static inline Handle<T> instance_;
};

} // namespace korvi
