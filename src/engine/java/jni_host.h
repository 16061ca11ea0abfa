/// The host that runs real plug-ins in a Java virtual machine.
#pragma once

#include "engine/java/java.h"

namespace engine {

/// `classPath` is folders and jar files with ":" between them. The first call of a process loads
/// the machine, from JAVA_HOME if that is set; JAVA_TOOL_OPTIONS gives it further options. Each
/// host loads its plug-ins afresh. Throws `JavaError` if Java cannot be started.
std::unique_ptr<JavaHost> StartJniHost(const std::string& classPath);

}  // namespace engine
