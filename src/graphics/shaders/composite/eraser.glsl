// The first paint with the silhouette of the second, scaled, cut out of it.
uniform float u_scaleX;
uniform float u_scaleY;

vec4 fragment(vec2 uv) {
    return colorScale * texture2D(paint1, uv) * (1.0 - texture2D(paint2, uv * vec2(u_scaleX, u_scaleY)).a);
}
