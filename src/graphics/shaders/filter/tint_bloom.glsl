// The silhouette in the fill colour, flashed with a white that the fill colour does not dim.
uniform float u_alpha;

vec4 fragment(vec2 uv) {
    return (colorScale + u_alpha) * texture2D(paint1, uv).a;
}
