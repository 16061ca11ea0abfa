/// The host for a machine without plug-ins: its classes are C++ functions, and no Java is loaded.
#pragma once

#include <map>

#include "engine/java/java.h"

namespace engine {

class DesktopHost : public JavaHost {
public:
    /// All static methods of one class. To return nothing is to answer false, or the empty text.
    using Methods = std::function<JavaResult(std::string_view method, const JavaArguments&)>;

    void Define(std::string_view className, Methods methods);
    std::unique_ptr<JavaClass> FindClass(std::string_view name) override;

private:
    std::map<std::string, Methods, std::less<>> classes;
};

}  // namespace engine
