#pragma once

#include "engine/scene/GameObject.h"

#include <map>

namespace korvi {

/// A scene change whose switch is held back until `activate`.
class SceneLoad {
public:
    bool ready() const { return ready_; }
    void activate() { activated_ = true; }
    bool done() const { return done_; }

private:
    friend class Scenes;

    QString name_;
    bool ready_ = false;
    bool activated_ = false;
    bool done_ = false;
};

/// Owns every object. A scene is a function that creates objects and wires their components.
class Scenes {
public:
    using Builder = std::function<void()>;

    void define(const QString& name, Builder builder) { builders_[name] = std::move(builder); }
    /// At the end of the frame, tears the current scene down and builds that one. The last request wins.
    void load(const QString& name) { loadInBackground(name)->activate(); }
    std::shared_ptr<SceneLoad> loadInBackground(const QString& name);
    /// Builds a scene beside the current one, now. Its objects go with `unload` or with the next scene change.
    void loadAdditive(const QString& name, const Builder& builder);
    void unload(const QString& name);
    const QString& currentName() const { return currentName_; }

    /// A new top-level object of the current scene.
    GameObject& create(const QString& name);
    /// Holds back the hooks of the components that `builder` adds until it has wired them all.
    void build(const Builder& builder);
    bool isBuilding() const { return buildDepth_ > 0; }

    /// Among all objects, inactive ones too, oldest first. Absent when there is none.
    template <class T>
    Handle<T> find() const {
        const auto all = findAll<T>();
        return all.empty() ? Handle<T>() : all.front();
    }
    template <class T>
    std::vector<Handle<T>> findAll() const {
        std::vector<Handle<T>> found;
        for (Component* component : livingComponents())
            if (auto* match = dynamic_cast<T*>(component)) found.emplace_back(match);
        return found;
    }
    Handle<GameObject> findObject(const QString& name) const;

    /// The old scene is about to go, and the new one has been built; each with the scene's name.
    Event<QString> onUnloading;
    Event<QString> onLoaded;

private:
    friend class Component;
    friend class Engine;
    friend class GameObject;
    using Hook = std::function<void(Component&)>;

    void enrol(Component& component);
    std::vector<Component*> livingComponents() const;
    void forEachCreated(const Hook& hook);
    void forEachRunning(const Hook& hook);
    void startComponents();
    void endFrame();
    void switchTo(const QString& name);
    void destroyEverything();
    void reap();
    void freeDestroyed();

    std::map<QString, Builder> builders_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_; // in order of creation; shrinks only in `reap`
    std::shared_ptr<SceneLoad> pendingLoad_;
    QString currentName_;
    QString additiveName_;
    int buildDepth_ = 0;
    bool hasDestroyed_ = false;
};

} // namespace korvi
