// The kernels of shapes that wear no effect, and of masking.
vec4 fragment(vec2 uv) {
#if defined(COLOR)
    return colorScale;
#elif defined(PICTURE)
    return colorScale * texture2D(paint1, uv);
#elif defined(UNTINTED_PICTURE)
    return texture2D(paint1, uv);
#elif defined(TWO_PICTURES)
    return colorScale * texture2D(paint1, uv) * texture2D(paint2, uv);
#elif defined(MASK)
    float brightness = dot(texture2D(paint1, uv).rgb, vec3(0.25, 0.5, 0.25));
    return vec4(uv == clamp(uv, 0.0, 1.0) ? brightness : 0.0);
#endif
}
