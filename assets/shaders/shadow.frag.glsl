// A shadow map holds depth alone.

#ifdef CUTOUT
in vec4 sunlit;
in vec2 onTexture;

uniform sampler2D picture;
#endif

#ifdef COUNT
uniform vec4 census;
out vec4 result;
#endif

void main() {
#ifdef CUTOUT
    float opacity = sunlit.a;
#ifdef TEXTURED
    opacity *= texture(picture, onTexture).a;
#endif
#ifdef COUNT
    // A census counts either what is kept or, with x set, what is cut out.
    if ((opacity < 0.5) != (census.x > 0.5)) discard;
#else
    if (opacity < 0.5) discard;
#endif
#endif
#ifdef COUNT
    result = vec4(vec3(1.0 / 255.0), 0.0);
#endif
}
