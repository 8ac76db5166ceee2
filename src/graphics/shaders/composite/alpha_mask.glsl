// The second paint's colour cut to the first paint's alpha. The second paint's own alpha does not count.
vec4 fragment(vec2 uv) {
    return colorScale * vec4(texture2D(paint2, uv).rgb, 1.0) * texture2D(paint1, uv).a;
}
