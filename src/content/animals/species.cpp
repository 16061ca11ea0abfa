/*
 * Reads the species from data once per run and hands out templates that build them. A fixed table
 * ties each name to its id and its logic class, while the numbers come from the data. The parsed
 * list is cached, and lookups, records and templates all draw on it. Each species refers to its
 * record through a shared pointer, so copies of a species still share one record, though their
 * other fields are their own.
 */
#include "content/animals/species.h"

#include <stdexcept>

#include <fmt/core.h>

#include "content/animals/animal.h"
#include "engine/core/per_run.h"
#include "engine/scene/data_node.h"
#include "engine/scene/resources.h"
#include "hunt/animals/species.h"

namespace content {
namespace {

using namespace engine;
using namespace hunt;

// The name is the key in the data and in lookups; the id leads to the models and the sound clips.
struct Kind {
    const char* name;
    const char* id;
    WildAnimal& (*addLogic)(SceneObject&);
};

// Gives each logic class a plain function of the same type, so the table can hold them side by
// side.
template <class Logic>
WildAnimal& AddLogic(SceneObject& object) {
    return object.Add<Logic>();
}

// The yeti runs on the bear's logic, and differs by its own data and its own model.
constexpr Kind kinds[] = {
    {"Deer", "deer", AddLogic<VelDeer>}, {"Fox", "fox", AddLogic<VelFox>},
    {"Boar", "boar", AddLogic<VelBoar>}, {"Wolf", "wolf", AddLogic<VelWolf>},
    {"Bear", "bear", AddLogic<VelBear>}, {"Lynx", "lynx", AddLogic<VelLynx>},
    {"Yeti", "yeti", AddLogic<VelBear>},
};

constexpr float acrossAnyGround = 1000;  ///< Metres.

PerRun<std::vector<Species>> allSpecies;

// Equal ends are allowed, so [2, 2] always means two, while [3, 1] is refused.
Species::Loot ReadLoot(const std::string& item, const DataNode& counts) {
    const std::vector<int> range = counts.AsList<int>();
    if (range.size() != 2 || range[0] > range[1]) counts.Fail("must be [least, most]");
    return {item, range[0], range[1]};
}

Species Read(const Kind& kind, const DataNode& data) {
    Species species{.name = kind.name,
                    .info = std::make_shared<AnimalInfo>(),
                    .addLogic = kind.addLogic,
                    .kilograms = data.Get<float>("kilograms"),
                    .runSpeed = data.Get<float>("runSpeed"),
                    .legSwing = data.Get<float>("legSwing", 35)};
    if (species.kilograms <= 0) data["kilograms"].Fail("must be above 0");
    AnimalInfo& info = *species.info;
    info.id = kind.id;
    info.health = data.Get<int>("health");
    info.walkSpeed = data.Get<float>("walkSpeed");
    info.visionDistance = data.Get<float>("vision");
    info.hearingDistance = data.Get<float>("hearing");
    // A species without a bite keeps the default damage, reach and sight. Sight is held apart from
    // the record's vision so that one template can change it alone.
    if (data.Has("bite")) {
        info.damage = data["bite"].Get<int>("damage");
        species.biteReach = data["bite"].Get<float>("reach");
        species.sight = info.visionDistance;
    }
    if (data.Has("coats")) species.coats = data["coats"].AsList<Color>();
    for (const auto& [item, counts] : data["loot"].Members()) {
        species.loot.push_back(ReadLoot(item, counts));
    }
    return species;
}

// The match is exact and on the name, so "Deer" is found and "deer" throws. The reference points
// into the cached list.
const Species& SpeciesNamed(std::string_view name) {
    const auto found = std::ranges::find(AllSpecies(), name, &Species::name);
    if (found != AllSpecies().end()) return *found;
    throw std::invalid_argument(fmt::format("There is no species \"{}\"", name));
}

// The species is captured by value, so the template does not depend on the caller's copy, such as
// the altered one in EnemyTemplate.
ObjectTemplate TemplateOf(const Species& species) {
    return {species.name, [species](SceneObject& object) { BuildAnimal(object, species); }};
}

}  // namespace

const std::vector<Species>& AllSpecies() {
    if (allSpecies->empty()) {
        const DataNode data = DataNode::Load("data/species");
        // Filled on the side and moved into the cache only when every kind has been read. If one
        // of them throws, the cache stays empty and the next call starts again.
        std::vector<Species> list;
        for (const Kind& kind : kinds) list.push_back(Read(kind, data[kind.name]));
        *allSpecies = std::move(list);
    }
    return *allSpecies;
}

// These are the very records that the templates use, not copies, so a change to one is seen by
// animals built afterwards.
std::vector<std::shared_ptr<AnimalInfo>> AnimalRecords() {
    std::vector<std::shared_ptr<AnimalInfo>> records;
    for (const Species& species : AllSpecies()) records.push_back(species.info);
    return records;
}

void RegisterAnimals() {
    for (const Species& species : AllSpecies()) {
        // The path is made from the name, as in "Animals/Deer".
        Resources::AddTemplate("Animals/" + species.name, TemplateOf(species).build);
    }
}

ObjectTemplate AnimalTemplate(std::string_view name) {
    return TemplateOf(SpeciesNamed(name));
}

// Changes a copy, so the ordinary animal keeps its sight. The shared record stays as it is, and
// the new value counts only for predators, since nothing else is armed with it.
ObjectTemplate EnemyTemplate(std::string_view name) {
    Species enemy = SpeciesNamed(name);
    enemy.sight = acrossAnyGround;
    return TemplateOf(enemy);
}

}  // namespace content
