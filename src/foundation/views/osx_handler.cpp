/*
 * Keeps one labelled object alive across scenes on macOS.
 */
#include "foundation/views/osx_handler.h"

#include "engine/platform/device.h"

namespace foundation {

using namespace engine;

void OSXHandler::OnCreated() {
    // Leaves before `Instance` is assigned, so a duplicate from a later scene cannot replace the
    // first.
    if (Instance || Device::Current().platform != Platform::MacOS) return Destroy(Object());
    Instance = this;
    KeepAcrossScenes(Object());
}

void OSXHandler::OnOverlay() {
    Overlay::Label(rect, text, {.color = color});
}

}  // namespace foundation
