/// A quest as the designers write it. The record also holds its progress, so every card that shows
/// it, in this hunt or a later one, sees the same until it is taken again.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/ui/sprite.h"

namespace hunt {

struct TaskDescription {
    /// What scores it: an animal's key, "headshot", "trophy", "miss", "tutor" or an item's
    /// identifier.
    std::string key;
    std::string description;    ///< A localisation key.
    int count = 0;              ///< The target. At 0 the task is neither shown, scored nor needed.
    bool isQuestItem = false;   ///< The hand-in takes `count` of the item.
    bool additionally = false;  ///< Optional.
    bool toggleType = false;    ///< Yes or no: shown without numbers.

    int value = 0;  ///< Signed.
    bool done = false;
};

struct Mission {
    std::vector<TaskDescription> task;
};

struct Info {
    int questNumber = 0;
    engine::Sprite questSprite;  ///< Without one, the card keeps its own.
};

struct ParametersLevel {
    int time = 0;  ///< Minutes.
    int money = 0;
};

struct ObjectSpawn {
    engine::ObjectTemplate spawnObject;
    int count = 0;
};

struct TrophyObject {
    engine::ObjectTemplate trophyObject;  ///< May be empty.
};

struct Quest {
    Mission mission;
    Info info;
    ParametersLevel parametersLevel;
    std::vector<ObjectSpawn> objectSpawn;  ///< Released when the quest is taken.
    TrophyObject trophyObject;
};

}  // namespace hunt
