/// What the main menu has of the native services.
#pragma once

#include "content/theme/element.h"

namespace content {

/// The consent request, and the analytics front end if the run has none yet.
void BuildMenuServices();

/// The privacy policy and the terms of use, over a line that says so when there is no internet.
void LegalLinks(Element column);

}  // namespace content
