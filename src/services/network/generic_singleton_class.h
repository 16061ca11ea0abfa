/// The base of a component that exists once, from when it is first asked for until the game quits.
#pragma once

#include "engine/core/type_name.h"
#include "engine/scene/component.h"

namespace services {

template <class T>
class GenericSingletonClass : public engine::Component {
public:
    /// The one that a scene holds, or else a new one on an object named after its type.
    static T& Instance() {
        if (!instance) instance = engine::FindComponent<T>();
        if (!instance) {
            const std::string name = engine::TypeName(typeid(T));
            instance = engine::CreateObject(name.substr(name.rfind(':') + 1)).Add<T>();
        }
        return *instance;
    }

private:
    void OnCreated() override {
        if (instance && instance.Get() != this) return engine::Destroy(Object());
        instance = static_cast<T*>(this);
        engine::KeepAcrossScenes(Object());
    }

    static inline engine::PerRunRef<T> instance;
};

}  // namespace services
