// A patch of the view, behind everything else.

layout(location = 0) in vec2 corner;

uniform mat4 toDirection;

out vec3 ray;

void main() {
    gl_Position = vec4(corner, 1.0, 1.0);
    ray = (toDirection * vec4(corner, 0.0, 1.0)).xyz;
}
