// A band along the edge of the silhouette, blue for one second and grey for the next.
uniform float u_outlineWidth;
varying vec4 outlineColor;

#ifdef VERTEX_STAGE
vec2 vertex(vec2 position, vec2 uv) {
    outlineColor = mod(floor(seconds), 2.0) < 1.0 ? vec4(0.094, 0.82, 1.0, 1.0) : vec4(0.55, 0.55, 0.55, 1.0);
    return position;
}
#else
vec4 fragment(vec2 uv) {
    return colorScale * outlineColor * alphaEdge(uv, vec2(u_outlineWidth * texelSize.x));
}
#endif
