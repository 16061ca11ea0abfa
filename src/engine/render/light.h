/// The sun, and lamps such as a fire or a torch. Light travels along the object's forward axis.
#pragma once

#include "engine/core/color.h"
#include "engine/render/listed.h"

namespace engine {

class Light : public Listed<Light> {
public:
    enum class Kind {
        /// Only the first counts. It alone casts shadows, reddens as it sinks, and gives way to
        /// the moon once it is below the horizon.
        Sun,
        /// A camera sees by the four points and spots that are nearest to it.
        Point,
        Spot,
    };

    Kind kind = Kind::Point;
    Color color;
    float intensity = 1;   ///< At 1, a surface that faces the light shows its own colour.
    float range = 10;      ///< Metres at which a point or a spot has faded to nothing.
    float spotAngle = 45;  ///< Degrees across the whole cone.
};

}  // namespace engine
