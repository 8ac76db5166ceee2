// Repeats the picture across and down the object.
uniform float u_tilingX;
uniform float u_tilingY;

vec4 fragment(vec2 uv) {
    return colorScale * texture2D(paint1, fract(uv * vec2(u_tilingX, u_tilingY)));
}
