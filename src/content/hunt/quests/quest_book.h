/// The quests of data/quests.json. They hold their own progress, and last for the run.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "hunt/quests/quest.h"

namespace content {

std::shared_ptr<hunt::Quest> TutorialQuest();
/// Those whose animals all live on that ground.
std::vector<std::shared_ptr<hunt::Quest>> QuestsOf(const std::string& ground);

}  // namespace content
