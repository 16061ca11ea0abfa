/// The achievements: counters that game events raise, and the message that slides in when one
/// reaches its target. One object holds them for the whole run.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace hunt {

class AchivementsControll : public engine::Component {
public:
    /// Tiers share a key, and with it their stored progress.
    struct Achivements {
        std::string key;    ///< Of the event, and of the progress in the save store.
        std::string title;  ///< A localisation key, like the next.
        std::string description;
        engine::Sprite icon;
        float count = 0;  ///< The target.
        float value = 0;
        bool Done = false;
    };

    std::vector<Achivements> achivements;
    /// Rests 100 units above its place, and slides down to it.
    engine::Ref<engine::SceneObject> massageObject;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> disctiption;
    engine::Ref<engine::Image> icon;

    static inline engine::PerRunRef<AchivementsControll> instance;

    /// The save-store flag that one tier is done.
    static std::string DoneKey(std::string_view key, float count);

    /// Adds to every unfinished achievement of that key.
    void Event(std::string_view id, int valu);
    /// A streak is broken: the unfinished ones of that key start again.
    void CleraAchivement(std::string_view id);
    void ShowMessage(int index);
    void HideMessage() { massage = false; }

private:
    void OnCreated() override;
    void OnFrame() override;

    bool massage = false;
};

}  // namespace hunt
