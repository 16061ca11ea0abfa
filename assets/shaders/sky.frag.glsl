// The air, the sun, at night the moon opposite it and the stars, one sheet of clouds, and two
// ranges of far mountains.

in vec3 ray;

uniform sampler2D noise;

out vec4 result;

#ifdef NIGHT
// Space is cut into cubes, and one in thirty has a star in its middle.
float Stars(vec3 direction) {
    vec3 point = direction * 130.0;
    float luck = Hash(floor(point)) * 30.0 - 29.0;
    float core = max(1.0 - 2.6 * length(fract(point) - 0.5), 0.0);
    float twinkle = 0.75 + 0.5 * abs(fract(seconds * 0.4 + luck * 17.0) - 0.5);
    return max(luck, 0.0) * core * twinkle * 2.2;
}

vec3 Moon(vec3 direction) {
    vec3 offset = direction + toSun.xyz;
    float apart = length(offset);
    float disc = 1.0 - smoothstep(0.033, 0.036, apart);
    float seas = smoothstep(0.42, 0.6, texture(noise, (offset.xy + offset.zx) * 3.5).r);
    float halo = 0.16 / (1.0 + 220.0 * apart * apart);
    return vec3(0.86, 0.9, 1.0) * (disc * (0.8 - 0.2 * seas) + halo);
}
#endif

// a: how much of the sky they hide.
vec4 Clouds(vec3 direction, vec3 air) {
    vec2 drift = seconds * wind * vec2(0.0011, 0.0006);
    vec2 at = direction.xz / (abs(direction.y) + 0.22) * 0.17 + drift;
    float fine = texture(noise, at * 3.7).r * 0.16 - 0.08;
    float thickness = texture(noise, at).r + fine - mix(0.78, 0.3, cloud.w);
    // Where it is thinner on the way to the light, and overhead, a cloud is lit.
    vec2 toLight = toKeyLight.xz * 0.008 - direction.xz * 0.012;
    float beyond = texture(noise, at + toLight).r + fine - mix(0.78, 0.3, cloud.w);
    float belly = 0.55 * smoothstep(0.02, 0.05, beyond) + 0.45 * smoothstep(0.09, 0.13, beyond);
    vec3 color = mix(cloud.rgb, 0.42 * air + 0.52 * cloud.rgb, belly);
    // They stay clear of the horizon, where hills lost in the haze would cut holes in them.
    float aloft = smoothstep(0.09, 0.36, direction.y);
    return vec4(color, smoothstep(0.0, 0.022, thickness) * aloft * 0.92);
}

// Rises from 0 to 1 and falls again, once in each unit.
vec4 Zigzag(vec4 at) {
    return abs(fract(at) * 2.0 - 1.0);
}

// Paints a range over what lies behind it. The bearing counts whole turns, so there is no seam.
vec3 Range(vec3 behind, vec3 air, float bearing, float up, float clearness, float snowLine) {
    vec4 phases = bearing * vec4(5.0, 13.0, 31.0, 83.0) + vec4(0.0, 0.3, 0.1, 0.6);
    float crest = 0.36 + dot(Zigzag(phases), vec4(0.26, 0.27, 0.12, 0.03));
    float below = crest - up;

    // A spur winds down from every peak, and parts a light face from a dark one.
    vec4 winding = Zigzag(vec4(up * 3.1, up * 7.3, bearing * 61.0, bearing * 149.0));
    vec2 faces = step(0.5, fract(phases.yz + below * (winding.xy - 0.5) * vec2(0.6, 1.0)));
    float light = dot(faces, vec2(0.7, 0.3));
    float snow = smoothstep(0.0, 0.01, up - snowLine + dot(winding.zw - 0.5, vec2(0.1, 0.04)) + 0.12 * light);

    vec3 white = mix(mix(zenith.rgb, horizon.rgb, 0.62), cloud.rgb * 1.05, light);
    float aboveMist = smoothstep(0.05, 0.75, up);
    vec3 color = mix(air, mix(FarRock(light), white, snow), (clearness + 0.25 * snow) * aboveMist);
    return mix(behind, color, smoothstep(0.0, 0.007, below));
}

vec3 Mountains(vec3 sky, vec3 air, vec3 direction) {
    float bearing = atan(direction.x, direction.z) * 0.159155;
    float up = direction.y / mountainHeight;
    sky = Range(sky, air, bearing + 0.07, up, 0.6, 1.15 - mountainSnow);
    return Range(sky, air, 0.41 - bearing, up * 1.45, 0.72, 1.45 * (1.15 - mountainSnow));
}

void main() {
    vec3 direction = normalize(ray);
    vec3 air = AirColor(direction);
    float aboveHorizon = smoothstep(-0.01, 0.05, direction.y);

    float apart = length(direction - toSun.xyz);
    float sun = 1.0 - smoothstep(0.029, 0.034, apart) + 0.5 / (1.0 + 500.0 * apart * apart);
    vec3 color = air + (cloud.rgb + sunGlow.rgb) * (0.7 * sun * aboveHorizon);
#ifdef NIGHT
    float stars = Stars(direction) * smoothstep(0.05, 0.4, direction.y);
    color += (Moon(direction) * aboveHorizon + stars) * toSun.w;
#endif

    vec4 clouds = Clouds(direction, air);
    color = mix(color, clouds.rgb, clouds.a);
    if (direction.y > 0.0 && direction.y < 1.04 * mountainHeight) {
        color = Mountains(color, air, direction);
    }
    result = vec4(color, 1.0);
#ifdef COUNT
    result = vec4(vec3(1.0 / 255.0), 0.0);
#endif
}
