// A band along the edge of the silhouette that swaps colours every second.
uniform float u_outlineWidth;
uniform vec4 u_color1;
uniform vec4 u_color2;

vec4 fragment(vec2 uv) {
    vec4 color = mod(seconds, 2.0) < 1.0 ? u_color2 : u_color1;
    return colorScale * color * alphaEdge(uv, u_outlineWidth * texelSize);
}
