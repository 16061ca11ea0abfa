/// Components that let the remote configuration switch, caption and delay parts of a menu.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace services {

class LumBaseBehaviour : public engine::Component {
public:
    std::string lumDataKey = "ShowObject";  ///< A path below the offers' "config".
    bool ActivateOnEnable = true;

    void Activate() { SetValue(lumDataKey); }

private:
    virtual void SetValue(const std::string& key) = 0;

    void OnEnabled() override {
        if (ActivateOnEnable) Activate();
    }
};

class LumBoolEnable : public LumBaseBehaviour {
public:
    std::vector<engine::Ref<engine::SceneObject>> obj;

private:
    void SetValue(const std::string& key) override;
};

/// Shows the objects whose key is the value, in any letter case, and hides the others.
class LumEnableObject : public LumBaseBehaviour {
public:
    struct ObjectKey {
        engine::Ref<engine::SceneObject> Sceneling;
        std::string Key;
    };

    std::vector<ObjectKey> objectKeys{{nullptr, "Cross"}, {nullptr, "text"}};

private:
    void SetValue(const std::string& key) override;
};

/// The value holds a text for each language code.
class LumTextChanger : public LumBaseBehaviour {
    void SetValue(const std::string& key) override;
};

/// Shows its objects after as many seconds of game time as the value says.
class LumTimer : public LumBaseBehaviour {
public:
    std::vector<engine::Ref<engine::SceneObject>> obj;

private:
    void SetValue(const std::string& key) override;
    engine::Routine ShowAfter(float seconds);
};

class LumCustomDataSet : public LumBaseBehaviour {
public:
    engine::Event<const std::string&> OnSetStringEvent;

private:
    void SetValue(const std::string& key) override;
};

}  // namespace services
