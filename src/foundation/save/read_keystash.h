/// Shows a saved number.
#pragma once

#include <string>

#include "engine/ui/text.h"
#include "foundation/save/keystash_helper.h"

namespace foundation {

/// Reads once, when it starts.
class ReadKeystash : public engine::Component {
public:
    engine::Ref<engine::Text> uiText;
    std::string keystash;

private:
    void OnStarted() override {
        uiText->text = std::to_string(KeystashHelper::GetInt(keystash, 0));
    }
};

}  // namespace foundation
