/// The chapter in the camp: the tent's board from the tutorial on, the four shop pages and the
/// pack. It walks in by the tent's door and goes everywhere by pointer and keys.

#include "engine/scene/scenes.h"
#include "hunt/quests/quest_card.h"
#include "hunt/quests/vel_game_logics.h"
#include "hunt/state/n_game_menu.h"
#include "hunt/weapons/gun_handdle.h"
#include "tour/tour.h"

namespace tour {

using namespace engine;
using namespace hunt;

void VisitCamp(Tour& tour) {
    tour.Open("Location01");
    Transform& hunter = GunHanddle::instance->Object().transform;
    const Vec3 door = FindObject("Entrance")->transform.Position();
    hunter.SetPosition(door +
                       (hunter.Position() - door) * (2 / glm::distance(hunter.Position(), door)));
    tour.Pass(0.5f);
    tour.Press(Key::E);
    tour.Pass(0.5f);
    tour.Photograph("tent-tutorial");

    tour.Click("quest_hand_in");
    tour.Pass(0.5f);
    tour.Photograph("tent-board");
    tour.Click(VelGameLogics::instance->Board().front()->getQuestButton->Object());
    tour.Pass(0.5f);
    tour.Photograph("tent-quest-taken");

    tour.Click("shop");
    tour.Pass(0.5f);
    for (const char* page : {"shop_weapons", "shop_food", "shop_bags", "shop_other"}) {
        tour.Click(page);
        tour.Pass(0.5f);
        tour.Photograph(page);
    }
    tour.Click("shop_bags");
    tour.Click("bag01/buy");
    tour.Pass(0.5f);
    tour.Photograph("shop_bags-bought");
    tour.Click("shop_weapons");
    tour.Click("Show weapon03");
    tour.Pass(0.5f);
    tour.Photograph("shop_weapons-further");
    tour.Click("weapon03/buy");
    tour.Step(2);
    tour.Photograph("shop-not-enough-gold");

    tour.Press(Key::I);
    tour.Pass(0.5f);
    tour.Photograph("tent-inventory");
}

}  // namespace tour
