// A band along the edge of the silhouette, and nothing else.
uniform float u_x;
uniform float u_y;
uniform vec4 u_color;

vec4 fragment(vec2 uv) {
    return colorScale * u_color * alphaEdge(uv, vec2(u_x, u_y) * texelSize);
}
