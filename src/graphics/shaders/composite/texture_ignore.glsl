// The second paint, scaled, inside the silhouette of the first.
uniform float u_scaleX;
uniform float u_scaleY;

vec4 fragment(vec2 uv) {
    return colorScale * texture2D(paint2, uv * vec2(u_scaleX, u_scaleY)) * texture2D(paint1, uv).a;
}
