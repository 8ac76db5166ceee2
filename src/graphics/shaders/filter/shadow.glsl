// The silhouette, moved by an offset in texels. The colour is not premultiplied, so only black looks right.
uniform vec4 u_color;
uniform vec2 u_offset;

vec4 fragment(vec2 uv) {
    return colorScale * vec4(u_color.rgb, u_color.a * texture2D(paint1, uv - u_offset * texelSize).a);
}
