/// The badge that counts what the player could buy and does not own yet.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/text.h"

namespace hunt::Brevin {

class Notification : public engine::Component {
public:
    struct Items {
        std::string title;
        int price = 0;
        std::string namePlefs;  ///< The shop row's key.
        std::string key;        ///< The mark that means "owned".
    };

    engine::Ref<engine::SceneObject> numberImage;  ///< Hidden at a count of 0.
    engine::Ref<engine::Text> numberText;
    std::vector<Items> items;

    static inline engine::PerRunRef<Notification> Instance;

    void ShowNumberMessage() const;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnStarted() override { ShowNumberMessage(); }
    void OnDisabled() override;
};

}  // namespace hunt::Brevin
