/*
 * Keeps each identifier's progress in a table that the first call fills and later calls find
 * complete.
 */
#include "hunt/progress/service_achievements.h"

#include <algorithm>
#include <vector>

#include <fmt/core.h>

#include "engine/core/per_run.h"

namespace hunt {
namespace {

constexpr int recordCount = 33;

engine::PerRun<std::vector<ServiceAchievements::Record>> records;

}  // namespace

std::optional<float> ServiceAchievements::AddPoints(std::string_view id, int points) {
    while (records->size() < recordCount) {
        records->push_back({fmt::format("achievement_{:02}", records->size() + 1)});
    }
    for (Record& record : *records) {
        if (record.id != id) continue;
        // The cap holds the stored progress too: 95 and 10 more give 100, so the answer is 100%.
        record.progress = std::min(record.progress + points, record.maxProgress);
        return 100.0f * float(record.progress) / float(record.maxProgress);
    }
    return std::nullopt;
}

}  // namespace hunt
