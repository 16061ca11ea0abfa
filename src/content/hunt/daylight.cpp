/*
 * Turns the hours of the daylight file into curves over time and hands them, with the ground's
 * sun, to a day controller. The ground's own record is only read.
 */
#include "content/hunt/daylight.h"

#include "engine/scene/data_node.h"
#include "hunt/world/real_time_day_controller.h"

namespace content {

using namespace engine;

void BuildDaylight(GroundScene& ground) {
    const GroundRecord& morning = ground.ground->record;
    std::vector<Gradient::Key> fog;
    std::vector<Curve::Key> density, pitch, sun, ambient;
    // Each hour's figures are factors on the ground's own, and its haze is that unless it has one.
    for (const DataNode& hour : DataNode::Load("data/daylight").Items()) {
        const auto time = hour.Get<float>("time");
        fog.push_back({time, hour.Get("haze", morning.environment.fogColor)});
        // With a "mist" of 2, a ground whose fog density is 0.01 gets 0.02 at that hour; without
        // the entry it keeps 0.01.
        density.push_back({time, hour.Get("mist", 1.0f) * morning.environment.fogDensity});
        // Unlike the figures around it, this is taken as it stands and not scaled by the ground's
        // morning.
        pitch.push_back({time, hour.Get<float>("sunPitch")});
        sun.push_back({time, hour.Get("sun", 1.0f) * morning.sunIntensity});
        ambient.push_back({time, hour.Get("ambient", 1.0f) * morning.environment.ambientIntensity});
    }

    auto& day = CreateObject("Day").Add<hunt::RealTimeDayController>();
    day.sun = ground.sun.Object();
    day.sunLight = ground.sun;
    day.Grad = Gradient(fog);
    day.FogDistanse = Curve(density);
    day.SunRotation = Curve(pitch);
    day.SunItensity = Curve(sun);
    day.AmbientItensity = Curve(ambient);
    day.TS = 1.6f;
}

}  // namespace content
