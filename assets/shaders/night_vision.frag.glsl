// An image intensifier: one phosphor colour, grain, faint lines, flaring lights and a dark rim.

in vec2 at;

uniform sampler2D picture;
uniform sampler2D glow;
uniform vec4 texel;
uniform vec4 tint;

out vec4 result;

void main() {
    float signal = Brightness(texelFetch(picture, ivec2(gl_FragCoord.xy), 0).rgb);
    signal = 1.7 * signal / (0.75 + signal) + 0.6 * Brightness(texture(glow, at).rgb);

    vec2 grainCell = floor(at * vec2(texel.z * texel.y, 1.0) * 400.0);
    signal += 0.09 * (Hash(vec3(grainCell, floor(fract(seconds) * 30.0))) - 0.5);
    signal *= 0.94 + 0.12 * abs(fract(at.y * 180.0) - 0.5);
    signal *= 1.0 - smoothstep(0.4, 0.7, length(at - 0.5));

    // The brightest parts burn through to white.
    result = vec4(mix(tint.rgb * signal, vec3(1.0), smoothstep(0.75, 1.5, signal)), 1.0);
}
