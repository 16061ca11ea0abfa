// Places a vertex and lights it twice, in the sun and out of it. A facet has one normal, so this
// loses nothing, and all that is left for a pixel is to choose between the two.

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 paint;
layout(location = 4) in vec4 joints;
layout(location = 5) in vec4 weights;
layout(location = 6) in vec4 place;  // w: the scale.
layout(location = 7) in vec4 turn;
layout(location = 8) in vec4 tint;

uniform mat4 pose;
uniform vec4 color;
uniform vec4 emissive;  // a: 0 if the surface only adds light.
uniform vec4 motion;    // xy: the texture's offset; z: the sway.

#ifdef SKINNED
layout(std140) uniform Bones {
    mat4 bones[128];
};
#endif

// The linker drops whichever of these a fragment shader does not read.
out vec4 sunlit;  // a: the opacity.
out vec4 shaded;  // a: how much of the shadow map counts here.
out vec4 haze;
out vec3 onShadowMap;
out vec3 worldPosition;
out vec3 worldNormal;
out vec3 albedo;
out vec2 onTexture;

vec3 Turned(vec3 vector) {
    return vector + 2.0 * cross(turn.xyz, cross(turn.xyz, vector) + turn.w * vector);
}

// Gusts roll across the ground as a wave; a plant bends with the square of its height.
vec3 Sway() {
    float phase = seconds * 1.5 + dot(place.xz, vec2(0.23, 0.17));
    float gust = abs(fract(phase * 0.16) * 2.0 - 1.0);
    gust = gust * gust * (6.0 - 4.0 * gust) - 0.8;
    return vec3(0.85, 0.0, 0.5) * (gust * wind * motion.z * position.y * position.y * place.w);
}

void main() {
    vec4 surface = paint * color;
#if defined(INSTANCED)
    vec3 point = place.xyz + Turned(position * place.w) + Sway();
    vec3 facing = Turned(normal);
    surface *= tint;
#else
#ifdef SKINNED
    mat4 toWorld = bones[int(joints.x)] * weights.x + bones[int(joints.y)] * weights.y +
                   bones[int(joints.z)] * weights.z + bones[int(joints.w)] * weights.w;
#else
    mat4 toWorld = pose;
#endif
    vec3 point = (toWorld * vec4(position, 1.0)).xyz;
    vec3 facing = normalize(mat3(toWorld) * normal);
#endif
    gl_Position = viewProjection * vec4(point, 1.0);
    worldPosition = point;
    worldNormal = facing;
    onTexture = uv + motion.xy;

    vec3 fromEye = point - eye.xyz;
    float range = max(length(fromEye), 1e-4);
    haze = vec4(HazeColor(fromEye / range, range), HazeAt(range));

#ifdef UNLIT
    sunlit = vec4(surface.rgb + emissive.rgb, surface.a);
#else
    albedo = surface.rgb * surface.rgb;
    vec3 ambient = mix(groundLight.rgb, skyLight.rgb, 0.5 + 0.5 * facing.y);
    vec3 inShade = albedo * ambient + emissive.rgb * emissive.rgb;
    // The light wraps a little, as it does through leaves, and so a low sun still finds the ground.
    float sunward = max(dot(facing, toKeyLight.xyz) * 0.85 + 0.15, 0.0);
    sunlit = vec4(Develop(inShade + albedo * keyLight.rgb * sunward), surface.a);
#endif

#ifdef SHADOWED
    shaded = vec4(Develop(inShade), 4.0 - 4.0 * range / shadowRange);
    // Looked up from just above the surface, so that a facet does not shadow itself.
    vec3 lifted = point + (facing * 1.6 + toKeyLight.xyz * 1.4) * toKeyLight.w;
    onShadowMap = (toShadowMap * vec4(lifted, 1.0)).xyz;
#endif
}
