/// The one look of the interface, as the few functions that screens are written in. Each adds an
/// element to a parent and returns the part that the game wires up.
#pragma once

#include "content/theme/containers.h"
#include "content/theme/controls.h"
#include "content/theme/element.h"
#include "content/theme/labels.h"
#include "content/theme/palette.h"
