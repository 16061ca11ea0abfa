/*
 * Reads the quests from data and picks those that suit a ground. The first request loads the whole
 * book, checking names and amounts on the way, and later ones share the same Quest objects, so
 * progress made in one is seen by whoever holds it. Each entry also keeps the species its quest
 * needs, and these are compared with the ground's wildlife.
 */
#include "content/hunt/quests/quest_book.h"

#include <algorithm>
#include <set>

#include "content/items/catalogue.h"
#include "content/items/pictures.h"
#include "content/theme/labels.h"
#include "engine/core/per_run.h"
#include "engine/scene/data_node.h"
#include "engine/scene/resources.h"
#include "hunt/animals/vel_animals_logic.h"

namespace content {
namespace {

using namespace engine;
using namespace hunt;

const Portrait cardPortrait{520, 300, {10, 240, 0}};

struct Entry {
    std::shared_ptr<Quest> quest = std::make_shared<Quest>();
    // The trophy's species is among them, as it goes through the same lookup.
    std::set<std::string> species;  ///< Those that it releases.
};

/// The tutorial first; a quest's place in it is the number on its card.
PerRun<std::vector<Entry>> book;

// Zero and negative numbers are reported against the node they came from, which tells the author
// of the data where to look.
int Positive(const DataNode& number) {
    if (number.As<int>() < 1) number.Fail("must be at least 1");
    return number.As<int>();
}

TaskDescription ReadTask(const DataNode& data) {
    const std::string key = data.Get<std::string>("key");
    const bool isHandedIn = data.Get("handIn", false);
    // The key of a task to be handed in has to name an item. The lookup is made for that alone,
    // and its result is dropped.
    if (isHandedIn) ItemNamedBy(data["key"]);
    return {.key = key,
            .description = data.Get("text", "task_" + key),
            .count = Positive(data["count"]),
            .isQuestItem = isHandedIn,
            .additionally = data.Get("optional", false),
            .toggleType = data.Get("yesOrNo", false)};
}

/// It looks like any other of its kind, so a marker picks it out for as long as it lives.
ObjectTemplate AsTrophy(const ObjectTemplate& animal) {
    return {animal.name, [animal](SceneObject& object) {
                // The animal comes first, since the VelAnimalsLogic used below is there only once
                // it has been built.
                animal.build(object);
                ScreenMarker& marker =
                    Marker(object.AddChild("Trophy marker"), "trophy", 3, palette::amber);
                marker.Show();
                object.Get<VelAnimalsLogic>().onDeath.Add(marker, &ScreenMarker::Hide);
            }};
}

/// Of an item, as it looks in the inventory, or of any model.
Sprite CardPicture(const DataNode& data) {
    if (data.Has("item")) return ItemNamedBy(data["item"])->IconItem;
    return PictureOf(data.Get<std::string>("model"), cardPortrait);
}

Entry ReadQuest(const DataNode& data, int number) {
    Entry entry;
    const auto animal = [&entry](const std::string& name, const DataNode& where) {
        entry.species.insert(name);
        ObjectTemplate recipe = Resources::FindTemplate("Animals/" + name);
        if (!recipe) where.Fail("names no species");
        return recipe;
    };

    Quest& quest = *entry.quest;
    quest.info = {number, CardPicture(data)};
    // The tutorial has 0 minutes, and its "minutes" are not even read. Any other quest needs at
    // least 1, so 0 stays the tutorial's own.
    quest.parametersLevel = {number == 0 ? 0 : Positive(data["minutes"]), Positive(data["gold"])};
    for (const DataNode& task : data["tasks"].Items()) quest.mission.task.push_back(ReadTask(task));
    if (quest.mission.task.empty()) data["tasks"].Fail("must have a task");
    if (data.Has("release")) {
        for (const auto& [name, count] : data["release"].Members()) {
            quest.objectSpawn.push_back({animal(name, count), Positive(count)});
        }
    }
    if (data.Has("trophy")) {
        quest.trophyObject = {AsTrophy(animal(data.Get<std::string>("trophy"), data["trophy"]))};
    }
    return entry;
}

// An empty book means one not yet loaded, as a loaded one has at least the tutorial.
const std::vector<Entry>& Book() {
    if (!book->empty()) return *book;
    const DataNode data = DataNode::Load("data/quests");
    std::vector<Entry> entries{ReadQuest(data["tutorial"], 0)};
    for (const DataNode& quest : data["quests"].Items()) {
        // The tutorial already fills place 0, so the size is the next number: 1 for the first
        // quest, 2 for the second.
        entries.push_back(ReadQuest(quest, int(entries.size())));
    }
    return *book = std::move(entries);
}

// Areas are merged and counts ignored, so a species found in two areas is listed once.
std::set<std::string> SpeciesOf(const std::string& ground) {
    std::set<std::string> species;
    for (const auto& [area, residents] : DataNode::Load("data/wildlife")[ground].Members()) {
        for (const auto& [name, count] : residents.Members()) species.insert(name);
    }
    return species;
}

}  // namespace

std::shared_ptr<Quest> TutorialQuest() {
    return Book().front().quest;
}

std::vector<std::shared_ptr<Quest>> QuestsOf(const std::string& ground) {
    const std::set<std::string> natives = SpeciesOf(ground);
    std::vector<std::shared_ptr<Quest>> quests;
    for (const auto& [quest, species] : Book()) {
        // Both ranges must be sorted, which sets are. Natives {bear, deer, wolf} admit a quest for
        // {deer, wolf} but not one for {deer, fox}; a quest that releases nothing and has no
        // trophy fits every ground.
        const bool isAtHome =
            std::includes(natives.begin(), natives.end(), species.begin(), species.end());
        if (isAtHome && quest != TutorialQuest()) quests.push_back(quest);
    }
    return quests;
}

}  // namespace content
