/// One named text that a scene attaches to an event.
#pragma once

#include <string>

namespace foundation {

struct EventData {
    std::string key;
    std::string data;

    const std::string& Key() const { return key; }
    const std::string& Data() const { return data; }
};

}  // namespace foundation
