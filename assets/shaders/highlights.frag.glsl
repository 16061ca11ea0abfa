// Shrinks the picture to a quarter and keeps what is bright. Each look-up averages four pixels.

in vec2 at;

uniform sampler2D picture;
uniform vec4 texel;
uniform vec4 threshold;

out vec4 result;

void main() {
    vec3 color = 0.5 * (texture(picture, at - texel.xy).rgb + texture(picture, at + texel.xy).rgb);
    float peak = mix(Brightness(color), max(color.r, max(color.g, color.b)), 0.6);
    result = vec4(color * smoothstep(threshold.x, 1.05, peak), 1.0);
}
