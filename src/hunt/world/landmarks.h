/// Components without behaviour, which only mark an object or hold a value for a designer.
#pragma once

#include <string>

#include "engine/ui/text.h"

namespace hunt {

class VelHudEnemy : public engine::Component {};
class VelMenuManager : public engine::Component {};
class Gizmo : public engine::Component {};

class GetParam : public engine::Component {
public:
    engine::Ref<engine::Text> text;

private:
    void OnStarted() override { text = Object().Find<engine::Text>(); }
};

struct Test {
    int number = 10;
    float fraction = 20.56f;
    std::string text = "Hello World";
};

}  // namespace hunt
