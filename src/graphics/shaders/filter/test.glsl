// The second paint over the first one's shadow, moved by an offset in texels.
uniform vec4 u_color;
uniform vec2 u_offset;

vec4 fragment(vec2 uv) {
    vec4 shadow = vec4(u_color.rgb, u_color.a * texture2D(paint1, uv - u_offset * texelSize).a);
    vec4 over = texture2D(paint2, uv);
    return colorScale * mix(shadow, over, over.a);
}
