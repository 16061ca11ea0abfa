// Halves the picture and smears it over a spiral of look-ups.

in vec2 at;

uniform sampler2D picture;
uniform vec4 texel;

out vec4 result;

const int taps = 14;
const mat2 goldenTurn = mat2(-0.7374, 0.6755, -0.6755, -0.7374);

void main() {
    vec3 sum = vec3(0.0);
    vec2 outwards = vec2(1.0, 0.0);
    for (int i = 0; i < taps; ++i) {
        sum += texture(picture, at + outwards * texel.xy * (0.6 + 0.5 * float(i))).rgb;
        outwards = goldenTurn * outwards;
    }
    result = vec4(sum / float(taps), 1.0);
}
