// Flat triangles, given in pixels.

layout(location = 0) in vec2 position;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 paint;

uniform vec4 texel;

out vec2 onTexture;
out vec4 color;

void main() {
    gl_Position = vec4(position * texel.xy * 2.0 - 1.0, 0.0, 1.0);
    onTexture = uv;
    color = paint;
}
