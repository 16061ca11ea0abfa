/*
 * Answers calls to Java classes from a table of C++ functions kept by class name. Each class found
 * forwards a call to its function and fits the answer to the type the caller asked for.
 */
#include "engine/java/desktop_host.h"

#include <fmt/core.h>

namespace engine {
namespace {

template <class T>
T ValueOrDefault(const JavaResult& result) {
    // An answer of another type counts as none.
    const T* value = std::get_if<T>(&result);
    return value ? *value : T{};
}

class DesktopClass : public JavaClass {
public:
    explicit DesktopClass(DesktopHost::Methods methods) : methods(std::move(methods)) {}

    JavaResult CallStatic(std::string_view method, const JavaArguments& arguments,
                          JavaType resultType) override {
        const JavaResult result = methods(method, arguments);
        if (resultType == JavaType::Boolean) return ValueOrDefault<bool>(result);
        if (resultType == JavaType::String) return ValueOrDefault<std::string>(result);
        return {};
    }

private:
    DesktopHost::Methods methods;
};

}  // namespace

void DesktopHost::Define(std::string_view className, Methods methods) {
    classes[std::string(className)] = std::move(methods);
}

std::unique_ptr<JavaClass> DesktopHost::FindClass(std::string_view name) {
    const auto found = classes.find(name);
    if (found == classes.end()) throw JavaError(fmt::format("There is no class {}", name));
    // The function is copied, so a class already handed out keeps it when the name is defined
    // anew.
    return std::make_unique<DesktopClass>(found->second);
}

}  // namespace engine
