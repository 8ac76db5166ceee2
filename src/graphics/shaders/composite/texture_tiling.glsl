// The second paint, repeated and shifted, inside the silhouette of the first.
uniform float u_tilingX;
uniform float u_tilingY;
uniform float u_offsetX;
uniform float u_offsetY;

vec4 fragment(vec2 uv) {
    vec2 tiled = uv * vec2(u_tilingX, u_tilingY) + vec2(u_offsetX, u_offsetY);
    return colorScale * texture2D(paint2, fract(tiled)) * texture2D(paint1, uv).a;
}
