/*
 * Keeps the scene as a tree of owned nodes under a hidden root, which the current World supplies.
 * Moving or switching an object first brings the tree up to date and only then hands the affected
 * components to the World, which also admits new components and takes the objects to be destroyed.
 * Templates are built on an object that is already in the tree, with callbacks held back until
 * recipe and pose are done. The look-ups by name, tag and type all rest on one depth-first Search.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/type_name.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

/// Carries the timed call of a delayed `Destroy`.
class Fuse final : public Component {};

SceneObject& BuildFrom(const ObjectTemplate& recipe, SceneObject* parent,
                       const std::function<void(Transform&)>& place) {
    if (!recipe) throw std::invalid_argument("An empty template was instantiated");
    SceneObject& object = parent ? parent->AddChild(recipe.name) : CreateObject(recipe.name);
    Build([&] {
        try {
            recipe.build(object);
        } catch (...) {
            // Half an object would only fail again, somewhere less telling.
            object.SetActive(false);
            // Destruction waits for the end of the frame, which is why the object is also switched
            // off above.
            Destroy(object);
            throw;
        }
        // Comes after the recipe, so the caller's pose replaces one that the recipe set, and still
        // inside Build, so callbacks find it in place.
        if (place) place(object.transform);
    });
    return object;
}

}  // namespace

// A child created under an inactive parent starts out inactive in the hierarchy, so adding it
// needs no refresh.
SceneObject::SceneObject(Permit, std::string name, SceneObject* parent)
    : name(std::move(name)),
      layer(parent ? parent->layer : 0),
      parent(parent),
      isActiveInHierarchy(!parent || parent->isActiveInHierarchy) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetActive(bool active) {
    isActive = active;
    RefreshActivity();
}

void SceneObject::SetLayerWithChildren(Layer newLayer) {
    layer = newLayer;
    for (const auto& child : children) child->SetLayerWithChildren(newLayer);
}

SceneObject& SceneObject::Root() {
    return Parent() ? Parent()->Root() : *this;
}

void SceneObject::SetParent(SceneObject* newParent, Keep keep) {
    SceneObject& target = newParent ? *newParent : World::Current().Root();
    // Nothing at all changes here, not even the place among the siblings or the kept flag.
    if (&target == parent) return;
    if (target.IsWithin(*this)) {
        throw std::invalid_argument(fmt::format("\"{}\" cannot be put inside itself", Path()));
    }
    // The world pose has to be read while the old parent is still in force.
    const Vec3 position = transform.Position();
    const Quat rotation = transform.Rotation();
    const Vec3 scale = transform.Scale();

    // Detach looks the object up in its old parent's list, so the parent pointer may change only
    // after this.
    target.children.push_back(Detach());
    parent = &target;
    ++reparentings;
    isKept = false;
    transform.Invalidate();

    if (keep == Keep::WorldPose) {
        transform.SetPosition(position);
        transform.SetRotation(rotation);
        const Vec3 outer = target.transform.Scale();
        // The local scale makes up for the new parent's: a world scale of 2 under an outer scale
        // of 4 becomes 0.5. If the outer scale is 0 on any axis, the division is skipped and the
        // local scale stays as it was.
        if (outer.x * outer.y * outer.z != 0) transform.SetLocalScale(scale / outer);
    }
    // The new parent may differ from the old one in activity.
    RefreshActivity();
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    // An object counts as within itself, so SetParent also refuses to make it its own parent.
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

std::string SceneObject::Path() const {
    // Parent() is null just below the hidden root, so that root's name never appears: "birch" in
    // "trees" in a top-level "forest" gives "forest/trees/birch".
    return Parent() ? Parent()->Path() + '/' + name : name;
}

SceneObject& SceneObject::AddChild(std::string childName, Vec3 localPosition) {
    children.push_back(std::make_unique<SceneObject>(Permit{}, std::move(childName), this));
    children.back()->transform.SetLocalPosition(localPosition);
    return *children.back();
}

std::vector<SceneObject*> SceneObject::Children() const {
    std::vector<SceneObject*> list;
    list.reserve(children.size());
    for (const auto& child : children) list.push_back(child.get());
    return list;
}

SceneObject* SceneObject::FindChild(std::string_view childName) const {
    // Search begins with this object, which must not pass for its own child.
    return Search(Inactive::Include, [&](const SceneObject& object) {
        return &object != this && object.name == childName;
    });
}

SceneObject& SceneObject::GetChild(std::string_view childName) const {
    SceneObject* child = FindChild(childName);
    if (!child) throw std::logic_error(fmt::format("\"{}\" has no \"{}\"", Path(), childName));
    return *child;
}

int SceneObject::SiblingIndex() const {
    // Needs a parent, so it cannot be asked of the hidden root.
    const auto& siblings = parent->children;
    return int(std::find_if(siblings.begin(), siblings.end(),
                            [this](const auto& sibling) { return sibling.get() == this; }) -
               siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    std::unique_ptr<SceneObject> self = Detach();
    // The object is already out of the list, so the limit is the number of its siblings: among
    // four children, index 9 is clamped to 3, which is the end. The parent stays the same, so
    // neither pose nor activity needs refreshing.
    parent->children.insert(parent->children.begin() + std::clamp(index, 0, parent->ChildCount()),
                            std::move(self));
}

SceneObject* SceneObject::Search(Inactive inactive,
                                 const std::function<bool(SceneObject&)>& matches) const {
    // Like the other look-ups, this one does not pass constness on to what it finds.
    auto& self = const_cast<SceneObject&>(*this);
    // The hidden root has no parent and is never offered as a match.
    if (parent && matches(self)) return &self;
    for (const auto& child : children) {
        // Skips the whole branch below an inactive child. The object where the search starts is
        // not tested, so it is visited even when inactive.
        if (inactive == Inactive::Skip && !child->isActive) continue;
        if (SceneObject* match = child->Search(inactive, matches)) return match;
    }
    return nullptr;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& added = *components.emplace_back(std::move(component));
    // The owner must be set before Admit, which may run callbacks that ask for it.
    added.ownObject = this;
    World::Current().Admit(added);
    return added;
}

// Leaves the parent pointer as it was. SetSiblingIndex relies on that to put the object back,
// while SetParent overwrites it.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    const auto place = parent->children.begin() + SiblingIndex();
    std::unique_ptr<SceneObject> self = std::move(*place);
    parent->children.erase(place);
    return self;
}

void SceneObject::RefreshActivity() {
    std::vector<Component*> affected;
    // Collects first and tells afterwards, so that the components find the whole branch in its new
    // state.
    SpreadActivity(affected);
    if (!affected.empty()) World::Current().Refresh(std::move(affected));
}

void SceneObject::SpreadActivity(std::vector<Component*>& affected) {
    const bool active = isActive && parent->isActiveInHierarchy;
    // Everything below depends on this value, so if it stays the same the branch needs no visit.
    // Switching off a child of an inactive parent ends here.
    if (active == isActiveInHierarchy) return;
    isActiveInHierarchy = active;
    for (const auto& component : components) {
        // Routines end as soon as the object goes inactive; switching it on again does not restart
        // them here.
        if (!active) component->StopRoutines();
        affected.push_back(component.get());
    }
    for (const auto& child : children) child->SpreadActivity(affected);
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(fmt::format("\"{}\" has no {}", Path(), TypeName(type)));
}

SceneObject& CreateObject(std::string name, Vec3 position) {
    return World::Current().Root().AddChild(std::move(name), position);
}

void Destroy(SceneObject& object) {
    World::Current().Doom(object);
}

void Destroy(SceneObject& object, float seconds) {
    // Each call adds another Fuse, which shows up in the object's component count.
    object.Add<Fuse>().After(seconds, [&object] { Destroy(object); });
}

void KeepAcrossScenes(SceneObject& object) {
    object.SetParent(nullptr);
    // Has to follow the move, because SetParent clears the kept flag.
    World::KeepAcrossScenes(object);
}

void Build(const std::function<void()>& build) {
    World::Current().Build(build);
}

SceneObject& Instantiate(const ObjectTemplate& recipe, SceneObject* parent) {
    return BuildFrom(recipe, parent, nullptr);
}

SceneObject& Instantiate(const ObjectTemplate& recipe, Vec3 position, Quat rotation,
                         SceneObject* parent) {
    return BuildFrom(recipe, parent, [&](Transform& transform) {
        transform.SetPosition(position);
        transform.SetRotation(rotation);
    });
}

const SceneObject& SceneRoot() {
    return World::Current().Root();
}

SceneObject* FindObject(std::string_view name, Inactive inactive) {
    return SceneRoot().Search(inactive,
                              [name](const SceneObject& object) { return object.name == name; });
}

SceneObject* FindObjectWithTag(std::string_view tag) {
    return SceneRoot().Search(Inactive::Skip,
                              [tag](const SceneObject& object) { return object.tag == tag; });
}

std::vector<SceneObject*> FindObjectsWithTag(std::string_view tag) {
    std::vector<SceneObject*> matches;
    SceneRoot().Search(Inactive::Skip, [&](SceneObject& object) {
        if (object.tag == tag) matches.push_back(&object);
        // Never says yes, so the search runs through all active objects instead of stopping at the
        // first match.
        return false;
    });
    return matches;
}

}  // namespace engine
