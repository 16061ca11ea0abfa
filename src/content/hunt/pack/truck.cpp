#include "content/hunt/pack/truck.h"

#include "content/hunt/use_point.h"
#include "content/theme/labels.h"
#include "hunt/inventory/inventory_interface.h"
#include "hunt/world/pick_up_events.h"

namespace content {
namespace {

using namespace engine;
using namespace hunt;

// Metres. The safe can be reached from the tail, and over either side of the bed.
constexpr float doorReach = 2.4f;
constexpr float safeReach = 2.4f;

/// Swings its object, in real time: the hunt stands still while the safe is open.
class Tailgate : public Component {
public:
    bool isOpen = false;

private:
    static constexpr float openAngle = -90;
    static constexpr float degreesASecond = 240;

    void OnFrame() override {
        const float goal = isOpen ? openAngle : 0;
        if (angle == goal) return;
        angle = MoveTowards(angle, goal, degreesASecond * Time::RealDelta());
        Object().transform.SetLocalRotation(Euler(angle, 0, 0));
    }

    float angle = 0;
};

void BuildDoor(const Camp& camp) {
    auto& gate = camp.truckDoor.Add<Tailgate>();
    // On the truck, so that it does not swing with the door.
    SceneObject& handle = camp.truck.AddChild("DoorHandle");
    handle.transform.SetPosition(camp.truckDoor.transform.Position() + axis::up * 0.25f);
    UsePoint(handle, doorReach).onUse.Add(gate, [&gate] {
        PickUpEvents::EventBackDoor(!gate.isOpen);
    });

    auto& truck = camp.truck.Add<PickUpEvents>();
    truck.hud.backDorHUD = Marker(handle, "truck", 1.6f);
    const auto swing = [&gate](bool open) {
        gate.isOpen = open;
        // The marker is a reminder that the door has been left open.
        PickUpEvents::ShowBackDoorHUD->Raise(open);
    };
    truck.events.openBackDoor.Add(gate, [swing] { swing(true); });
    truck.events.closeBackDoor.Add(gate, [swing] { swing(false); });
}

}  // namespace

void BuildTruck(HuntScene& scene) {
    const Camp& camp = scene.ground.camp;
    BuildDoor(camp);

    InventoryInterface& face = scene.inventoryFace;
    UsePoint(camp.safe.AddChild("SafeHandle", axis::up * 0.6f), safeReach).onUse.Add(face, [&face] {
        PickUpEvents::EventBackDoor(true);
        face.OpenCarSafe(true);
    });
}

}  // namespace content
