// Softens the alpha over a three by three grid and leaves the colour alone.
uniform float u_size;

float alphaAt(vec2 uv, float column, float row) {
    return texture2D(paint1, uv + vec2(column, row) * u_size * texelSize).a;
}

vec4 fragment(vec2 uv) {
    vec4 centre = texture2D(paint1, uv);
    float sides = alphaAt(uv, -1.0, 0.0) + alphaAt(uv, 1.0, 0.0) + alphaAt(uv, 0.0, -1.0) + alphaAt(uv, 0.0, 1.0);
    float corners = alphaAt(uv, -1.0, -1.0) + alphaAt(uv, 1.0, -1.0) + alphaAt(uv, -1.0, 1.0) + alphaAt(uv, 1.0, 1.0);
    return colorScale * vec4(centre.rgb, (centre.a + 2.0 * sides + corners) * 0.076923);
}
