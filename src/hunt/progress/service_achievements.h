/// Progress in the form that a store's games service wants: a percentage for each identifier.
/// No service is connected, so the identifiers are only numbered.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace hunt {

class ServiceAchievements {
public:
    struct Record {
        std::string id;  ///< "achievement_01" to "achievement_33".
        int maxProgress = 100;
        int progress = 0;
    };

    /// The percentage afterwards, at most 100; nothing for an unknown identifier.
    static std::optional<float> AddPoints(std::string_view id, int points);
};

}  // namespace hunt
