in vec2 onTexture;
in vec4 color;

uniform sampler2D picture;

out vec4 result;

void main() {
    result = vec4(color.rgb * color.a, color.a);
#ifdef TEXTURED
    result *= texture(picture, onTexture);
#endif
#ifdef COUNT
    result = vec4(vec3(1.0 / 255.0), 0.0);
#endif
}
