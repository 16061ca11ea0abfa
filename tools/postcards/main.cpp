/// `spoor-postcards FOLDER` photographs each hunt of data/hunt_cards.json for its card in the
/// setup. The pictures are kept in assets/pictures, since baking must work without a graphics
/// driver.
#include <fmt/core.h>

#include "content/animals/figure.h"
#include "content/menu/camp_at_dusk.h"
#include "content/menu/hunt_cards.h"
#include "engine/application.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/graphics.h"
#include "engine/render/image_effects.h"
#include "engine/render/quality.h"

namespace {

using namespace engine;
using namespace content;

/// The animal stands in the first clearing, or on the shore of a lake, with the view behind it.
void Stage(const HuntCard& card) {
    const GroundScene scene = BuildScenery(card.ground);
    const GroundLayout& layout = scene.ground->layout;
    const Vec3 view = card.ground == "lake" ? layout.lakes.at(0).centre : layout.areas[0].centre;
    const Vec3 ahead = glm::normalize(Flat(view - layout.camp));
    Vec3 place = layout.OnLand(view - ahead * 30.0f);
    while (place.y < GroundLayout::waterLevel + 1.2f) place = layout.OnLand(place - ahead);

    SceneObject& animal = CreateObject("Animal", place);
    animal.transform.LookAt(place + Euler(0, 235, 0) * ahead);
    AddFigure(animal, card.animal);

    const Vec3 lift = axis::up * card.distance * 0.2f;
    SceneObject& eyes = CreateObject("Eyes", place - ahead * card.distance + lift);
    eyes.transform.LookAt(place + lift);
    eyes.Add<Camera>().fieldOfView = 42;
    eyes.Add<PostProcessing>().profile = std::make_shared<PostProfile>();
    if (card.mode == "quests") return;
    SetDusk(scene, eyes.transform, -125);
    Environment::Current().ambientIntensity = 1;  // A card is small, and has no fire in it.
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (argc != 2) throw std::invalid_argument("usage: spoor-postcards FOLDER");
        ApplicationSettings settings;
        settings.hasWindow = true;
        settings.width = 640;
        settings.height = 360;
        settings.saveFolder = std::filesystem::temp_directory_path() / "spoor-postcards";
        Application application(settings);
        Quality::Current().antiAliasing = 4;
        for (const HuntCard& card : ReadHuntCards()) {
            Scenes::Register({card.scene, [card] { Stage(card); }});
            Scenes::Load(card.scene);
            for (int frame = 0; frame < 3; ++frame) application.Step();
            Graphics::Screenshot().Write(std::filesystem::path(argv[1]) / (card.scene + ".png"));
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "spoor-postcards: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}
