/// What the hunter has to show for his hunts: trophies, statistics and achievements.
#pragma once

#include "content/theme/element.h"
#include "shell/menu/template_menu_ui.h"

namespace content {

void RecordsPages(Element column, shell::TemplateMenuUI& menu);

}  // namespace content
