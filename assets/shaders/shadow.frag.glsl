// A shadow map holds depth alone.

#ifdef CUTOUT
in vec4 sunlit;
in vec2 onTexture;

uniform sampler2D picture;
#endif

void main() {
#if defined(CUTOUT) && defined(TEXTURED)
    if (sunlit.a * texture(picture, onTexture).a < 0.5) discard;
#elif defined(CUTOUT)
    if (sunlit.a < 0.5) discard;
#endif
}
