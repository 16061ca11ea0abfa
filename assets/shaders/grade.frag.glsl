// The post-processing profile in one pass: glow, contrast, tint and vignette.

in vec2 at;

uniform sampler2D picture;
uniform sampler2D glow;
uniform vec4 amounts;  // Contrast, saturation, vignette, bloom.
uniform vec4 shadowTint;
uniform vec4 highlightTint;

out vec4 result;

void main() {
    vec3 color = texelFetch(picture, ivec2(gl_FragCoord.xy), 0).rgb;
    color += texture(glow, at).rgb * amounts.w * (1.0 - 0.7 * color);
    color = min(color, 1.0);

    float brightness = Brightness(color);
    // The curve lets go of the darkest tones, or it would swallow the night.
    color = mix(color, color * color * (3.0 - 2.0 * color), amounts.x * min(3.0 * brightness, 1.0));
    color = mix(vec3(Brightness(color)), color, amounts.y);
    color *= mix(shadowTint.rgb, highlightTint.rgb, brightness);

    vec2 fromMiddle = at - 0.5;
    float corner = 2.0 * dot(fromMiddle, fromMiddle);
    result = vec4(color * (1.0 - amounts.z * corner * corner), 1.0);
}
