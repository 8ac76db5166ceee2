// The picture flashed with white.
uniform float u_alpha;

vec4 fragment(vec2 uv) {
    vec4 base = texture2D(paint1, uv);
    return colorScale * (base + u_alpha * base.a);
}
