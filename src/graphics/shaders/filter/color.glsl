// The silhouette in a given colour.
uniform float u_r;
uniform float u_g;
uniform float u_b;
uniform float u_a;

vec4 fragment(vec2 uv) {
    return colorScale * vec4(u_r, u_g, u_b, u_a) * texture2D(paint1, uv).a;
}
