/// The designers' table of levels, which lasts for the run, and their naming rule for locations.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace shell {

class Levels : public engine::Component {
public:
    struct InfoAnimals {
        std::string Name = "animal";
        std::vector<engine::ObjectTemplate> animals;
        engine::Sprite icon, ChooseIcon;
        int size = 0;
    };
    struct AdditionalAnimals {
        std::vector<engine::ObjectTemplate> animals;
        int sizeAdditional = 0;
    };
    struct Level {
        std::string Name;
        std::string map;
        InfoAnimals infoAnimals;
        AdditionalAnimals additionalAnimals;
        int TimeLevel = 0;
        std::string LogicBlueformsName;
    };

    bool mobile = false;
    std::vector<Level> level;

    static inline engine::PerRunRef<Levels> instance;

private:
    void OnCreated() override;
};

class ProgressLocation : public engine::Component {
public:
    /// Flips the last character but one: "Location01" and "Location11" are each other's.
    static std::string GetChangedName(std::string locName);
};

}  // namespace shell
