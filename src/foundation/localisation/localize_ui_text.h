/// Localises the bracketed keys in its object's text when it starts, and then removes itself.
#pragma once

#include "engine/ui/text.h"

namespace foundation {

class LocalizeUIText : public engine::Component {
public:
    bool upperText = false;
    bool firstToUpper = false;  ///< And all the rest to lower case.

private:
    void OnCreated() override;
    void OnStarted() override;
    void Apply();

    engine::Ref<engine::Text> field;
};

}  // namespace foundation
