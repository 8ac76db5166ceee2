// The picture with a clear disc cut out of its middle, its edge hard.
uniform float u_radius;

vec4 fragment(vec2 uv) {
    return distance(uv, vec2(0.5)) > u_radius ? colorScale * texture2D(paint1, uv) : vec4(0.0);
}
