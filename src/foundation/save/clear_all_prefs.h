/// The one-time wipe of whatever an earlier product left under the same name.
#pragma once

#include "engine/scene/component.h"

namespace foundation {

/// Stands first in the start-up scene, so that it never erases what the run has stored.
class ClearAllPrefs : public engine::Component {
private:
    void OnCreated() override;
};

}  // namespace foundation
