/// Writes a model as binary glTF 2.0, whose space is right-handed and whose colours are linear.
#pragma once

#include <string>

#include "bake/kit/model.h"

namespace bake {

std::string EncodeGlb(const Model& model);

}  // namespace bake
