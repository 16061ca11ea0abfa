/// The way tests and fuzz targets put one component into the running scene.
#pragma once

#include "engine/scene/component.h"

namespace support {

/// A component on a new object of its own, with its fields set before its first callback.
template <class T, class Configure = void (*)(T&)>
T& Spawn(Configure configure = [](T&) {}) {
    T* component = nullptr;
    engine::Build([&] {
        component = &engine::CreateObject("Subject").Add<T>();
        configure(*component);
    });
    return *component;
}

}  // namespace support
