/// Type names for error lines.
#pragma once

#include <string>
#include <typeinfo>

namespace engine {

/// The name as it is written in the code, with its namespace.
std::string TypeName(const std::type_info& type);

}  // namespace engine
