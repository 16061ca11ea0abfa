/// The things that scenes are made of, and how to make, find and destroy them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/layer.h"
#include "engine/scene/transform.h"

namespace engine {

class Component;

/// Whether a search looks at objects that are switched off.
enum class Inactive { Skip, Include };

/// What an object's own transform holds on to when it gets a new parent.
enum class Keep { WorldPose, LocalPose };

/// A node of the scene tree. It owns its children and its components. Pointers and references to
/// either are good until the end of the frame; keep a `Ref` for longer.
class SceneObject final : public Referent {
    /// Lets `make_unique` reach the constructor, and nobody else.
    struct Permit {};

public:
    std::string name;
    std::string tag;
    Layer layer = 0;
    Transform transform{*this};

    SceneObject(Permit, std::string name, SceneObject* parent);
    ~SceneObject() override;

    /// The object's own flag.
    bool IsActive() const { return isActive; }
    /// It and all its parents are active.
    bool IsActiveInHierarchy() const { return isActiveInHierarchy; }
    void SetActive(bool active);
    void SetLayerWithChildren(Layer newLayer);

    /// Null at the top of the tree.
    SceneObject* Parent() const { return parent && parent->parent ? parent : nullptr; }
    SceneObject& Root();
    /// Null moves it to the top of the active scene. Throws if that would make a loop.
    void SetParent(SceneObject* newParent, Keep keep = Keep::WorldPose);
    /// Grows whenever any object is moved to another parent.
    static std::uint64_t Reparentings() { return reparentings; }
    bool IsWithin(const SceneObject& ancestor) const;
    /// The names from the top of the tree down, with "/" between them.
    std::string Path() const;

    /// The child starts on this object's layer.
    SceneObject& AddChild(std::string childName, Vec3 localPosition = {});
    int ChildCount() const { return int(children.size()); }
    SceneObject& Child(int index) const { return *children.at(index); }
    /// A copy of the list, so it can be walked while children come and go.
    std::vector<SceneObject*> Children() const;
    /// The first of that name at any depth, active or not; null if there is none.
    SceneObject* FindChild(std::string_view childName) const;
    /// Like `FindChild`, for what must be there: throws an error that names both.
    SceneObject& GetChild(std::string_view childName) const;
    int SiblingIndex() const;
    /// Clamped to the list. Among interface elements, later siblings are drawn on top.
    void SetSiblingIndex(int index);

    /// On a live object the component gets its callbacks before this returns; use `Build` to set
    /// its fields first.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    /// The first component that is a `T` (any base class or interface will do), or null.
    template <class T>
    T* Find() const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    /// Like `Find`, for what must be there: throws an error that names object and type.
    template <class T>
    T& Get() const {
        T* match = Find<T>();
        if (!match) ThrowMissing(typeid(T));
        return *match;
    }
    /// Looks at this object first, then upwards.
    template <class T>
    T* FindInParents() const {
        T* match = Find<T>();
        return match || !parent ? match : parent->FindInParents<T>();
    }
    /// Looks at this object first, then depth first.
    template <class T>
    T* FindInChildren(Inactive inactive = Inactive::Skip) const {
        T* match = nullptr;
        Search(inactive, [&](const SceneObject& object) { return match = object.Find<T>(); });
        return match;
    }
    template <class T>
    std::vector<T*> FindAllInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> matches;
        Search(inactive, [&](const SceneObject& object) {
            for (const auto& component : object.components) {
                if (auto* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
            }
            return false;
        });
        return matches;
    }
    int ComponentCount() const { return int(components.size()); }
    Component& ComponentAt(int index) const { return *components.at(index); }

    /// Visits this object and, depth first, those below it, until `matches` says yes to one.
    /// `matches` must leave the tree as it is.
    SceneObject* Search(Inactive inactive, const std::function<bool(SceneObject&)>& matches) const;

private:
    friend class Transform;
    friend class World;

    Component& Attach(std::unique_ptr<Component> component);
    std::unique_ptr<SceneObject> Detach();
    /// Passes a change of activity down the tree, and then tells the components.
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    SceneObject* parent;  ///< For a top-level object, the world's hidden root.
    std::vector<std::unique_ptr<SceneObject>> children;
    static inline std::uint64_t reparentings = 0;
    std::vector<std::unique_ptr<Component>> components;
    bool isActive = true;
    bool isActiveInHierarchy = true;
    bool isKept = false;
};

/// A new object at the top of the active scene.
SceneObject& CreateObject(std::string name, Vec3 position = {});
/// Takes effect, for the object and all below it, at the end of the frame.
void Destroy(SceneObject& object);
/// Likewise, after some seconds of game time.
void Destroy(SceneObject& object, float seconds);
/// Lets a top-level object, with all below it, outlive its scene; any other is moved there first.
void KeepAcrossScenes(SceneObject& object);

/// Holds back the callbacks of every component that `build` adds until it has returned, so that
/// they find their fields set and their neighbours there. Scenes and templates are built this way.
void Build(const std::function<void()>& build);

/// A recipe for an object: a function that furnishes a new, empty one.
struct ObjectTemplate {
    std::string name;
    std::function<void(SceneObject&)> build;

    explicit operator bool() const { return build != nullptr; }
};

/// The new object bears the template's name. Throws for an empty template.
SceneObject& Instantiate(const ObjectTemplate& recipe, SceneObject* parent = nullptr);
/// The pose is in world space, and is set before the first callback.
SceneObject& Instantiate(const ObjectTemplate& recipe, Vec3 position, Quat rotation = {},
                         SceneObject* parent = nullptr);

/// The hidden object above the top-level objects. Searching it walks the whole scene, as all the
/// look-ups below do: keep what they find.
const SceneObject& SceneRoot();

SceneObject* FindObject(std::string_view name, Inactive inactive = Inactive::Skip);
SceneObject* FindObjectWithTag(std::string_view tag);
std::vector<SceneObject*> FindObjectsWithTag(std::string_view tag);

template <class T>
T* FindComponent(Inactive inactive = Inactive::Skip) {
    return SceneRoot().FindInChildren<T>(inactive);
}

template <class T>
std::vector<T*> FindComponents(Inactive inactive = Inactive::Skip) {
    return SceneRoot().FindAllInChildren<T>(inactive);
}

}  // namespace engine
