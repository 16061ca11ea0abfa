// Chooses between sun and shade, adds lamps and haze, and hands over a premultiplied colour.

in vec4 sunlit;
in vec4 shaded;
in vec4 haze;
in vec3 onShadowMap;
in vec3 worldPosition;
in vec3 worldNormal;
in vec3 albedo;
in vec2 onTexture;

uniform sampler2D picture;
uniform sampler2D noise;
uniform highp sampler2DShadow shadowMap;
uniform vec4 emissive;
uniform vec4 motion;
#ifdef COUNT
uniform vec4 census;
#endif

out vec4 result;

#ifdef SHADOWED
float Shadow() {
    // Shadows fade out with distance, and towards the rim of the map.
    vec2 fromMiddle = abs(onShadowMap.xy - 0.5);
    float weight = min(shaded.a, 10.0 - 20.0 * max(fromMiddle.x, fromMiddle.y));
    return (1.0 - texture(shadowMap, onShadowMap)) * clamp(weight, 0.0, 1.0);
}
#endif

#ifdef LAMPS
vec3 Lamplight() {
    vec3 sum = vec3(0.0);
    for (int i = 0; i < lampCount; ++i) {
        vec3 offset = worldPosition - lamps[i].place.xyz;
        float squared = dot(offset, offset) + 1e-4;
        vec3 direction = offset * inversesqrt(squared);
        float near = max(1.0 - squared * lamps[i].place.w, 0.0);
        float falloff = near * near / (1.0 + 6.0 * squared * lamps[i].place.w);
        float cone = clamp(dot(lamps[i].cone, vec4(direction, 1.0)), 0.0, 1.0);
        float facing = max(0.3 - 0.7 * dot(worldNormal, direction), 0.0);
        sum += lamps[i].light.rgb * (falloff * cone * cone * facing);
    }
    return sum;
}
#endif

#ifdef WATER
// Two sheets of ripples slide over each other. They mirror the sky, more so at a glancing angle.
vec4 Water(vec4 body, vec3 direction, float range, float shadow) {
    vec2 at = worldPosition.xz * 0.045 + motion.xy;
    vec2 slope = texture(noise, at + seconds * vec2(0.011, 0.006)).gb +
                 texture(noise, at * 2.3 - seconds * vec2(0.009, 0.017)).bg - 1.0;
    float crest = smoothstep(0.27, 0.3, slope.x);
    slope *= 0.2 / (1.0 + 0.025 * range);
    vec3 facing = normalize(vec3(slope.x, 1.0, slope.y));
    vec3 mirrored = reflect(direction, facing);
    mirrored.y = abs(mirrored.y);

    float glancing = 1.0 - abs(dot(direction, facing));
    float mirror = 0.1 + 0.6 * glancing * glancing * glancing + 0.14 * crest;
    float glint = smoothstep(0.992, 0.998, dot(mirrored, toKeyLight.xyz)) * (1.0 - shadow);
    vec3 sky = AirColor(normalize(mirrored + vec3(0.0, 0.12, 0.0))) * (1.0 - 0.2 * shadow);
    vec3 color = mix(body.rgb * (1.0 + 0.5 * slope.x), sky, mirror);
    color += sqrt(keyLight.rgb) * glint * 0.7;
    return vec4(color, mix(body.a, 1.0, max(mirror, glint) * min(4.0 * body.a, 1.0)));
}
#endif

void main() {
    vec4 surface = sunlit;
    vec4 air = haze;
    float shadow = 0.0;
#ifdef SHADOWED
    shadow = Shadow();
    surface.rgb = mix(surface.rgb, shaded.rgb, shadow);
#endif
#ifdef LAMPS
    surface.rgb = sqrt(surface.rgb * surface.rgb + albedo * Lamplight());
#endif
#ifdef TEXTURED
    vec4 texel = texture(picture, onTexture);
    surface *= vec4(texel.rgb / max(texel.a, 0.004), texel.a);
#endif
#ifdef CUTOUT
#ifdef COUNT
    // A census counts either what is kept or, with x set, what is cut out.
    if ((surface.a < 0.5) != (census.x > 0.5)) discard;
#else
    if (surface.a < 0.5) discard;
#endif
    surface.a = 1.0;
#endif
#ifdef WATER
    // A sheet of water may be a few vast triangles, so its haze is worked out for each pixel.
    vec3 fromEye = worldPosition - eye.xyz;
    float range = length(fromEye);
    surface = Water(surface, fromEye / range, range, shadow);
    air = vec4(AirColor(fromEye / range), HazeAt(range));
#endif
    result = vec4(mix(surface.rgb, air.rgb * emissive.a, air.a), emissive.a) * surface.a;
#ifdef COUNT
    result = vec4(vec3(1.0 / 255.0), 0.0);
#endif
}
