// Comes before every shader: the view being drawn (`ViewBlock` in the engine) and its air.
// Light is the square of a colour, which is near enough to sRGB and cheap to undo.

precision highp float;
precision highp int;

struct Lamp {
    vec4 place;
    vec4 light;
    vec4 cone;
};

layout(std140) uniform View {
    mat4 viewProjection;
    mat4 toShadowMap;
    vec4 eye;
    vec4 toKeyLight;
    vec4 keyLight;
    vec4 skyLight;
    vec4 groundLight;
    vec4 toSun;
    vec4 horizon;
    vec4 zenith;
    vec4 sunGlow;
    vec4 cloud;
    float fogDensity;
    float farClip;
    float seconds;
    float wind;
    float shadowRange;
    int lampCount;
    float mountainHeight;
    float mountainSnow;
    Lamp lamps[4];
};

// The clear sky in a direction. Haze takes the same colour, so far things melt into it.
vec3 AirColor(vec3 direction) {
    float low = 1.0 - clamp(direction.y, 0.0, 1.0);
    low *= low;
    float sunward = 0.5 + 0.5 * dot(direction, toSun.xyz);
    sunward *= sunward;
    sunward *= sunward;
    float wide = sunward * low;
    sunward *= sunward;
    sunward *= sunward;
    vec3 air = mix(zenith.rgb, horizon.rgb, low * (0.35 + 0.65 * low));
    vec3 glow = sunGlow.rgb * (0.45 * wide + 0.55 * sunward * sunward);
    return air + glow * (1.0 - 0.6 * air);
}

// How much of a thing that far away is hidden: all of it by the far clip, so that nothing pops.
float HazeAt(float range) {
    float clearness = exp(-fogDensity * range);
    return 1.0 - clearness * (1.0 - smoothstep(0.72 * farClip, 0.98 * farClip, range));
}

// The colour of far mountains; light runs from 0 on a dark face to 1 on a bright one.
vec3 FarRock(float light) {
    return mix(zenith.rgb * 0.66, horizon.rgb * 0.7, 0.4 + 0.3 * light);
}

// The farthest things melt into the mountains' mean tone, or they would stand before them as ghosts.
vec3 HazeColor(vec3 direction, float range) {
    float up = direction.y / max(mountainHeight, 1e-4);
    float mountain = 0.72 * smoothstep(0.04, 0.55, up) * (1.0 - smoothstep(0.55, 0.95, up));
    float far = smoothstep(0.55 * farClip, 0.95 * farClip, range);
    return mix(AirColor(direction), FarRock(0.5), mountain * far);
}

// From light to colour, with a shoulder that keeps the facets of sunlit snow apart.
vec3 Develop(vec3 light) {
    vec3 color = min(sqrt(light), 1.2);
    vec3 excess = max(color - 0.8, 0.0);
    return color - 1.25 * excess * excess;
}

float Brightness(vec3 color) {
    return dot(color, vec3(0.3, 0.59, 0.11));
}

float Hash(vec3 point) {
    point = fract(point * vec3(0.1131, 0.1379, 0.0971));
    point += dot(point, point.yzx + 23.71);
    return fract((point.x + point.y) * point.z);
}
