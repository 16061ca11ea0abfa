/*
 * Demangles a type's name through the C++ ABI and falls back to the raw name when that fails.
 */
#include "engine/core/type_name.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace engine {

std::string TypeName(const std::type_info& type) {
    const auto release = [](char* text) { std::free(text); };
    const std::unique_ptr<char, decltype(release)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr));
    return name ? name.get() : type.name();
}

}  // namespace engine
