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
#elif defined(YUV_PICTURE)
    // A video's colour planes packed into one image of bytes: Y on top, U beside V below it, each half the size each
    // way. texelSize is one over the picture's size.
    vec2 size = floor(1.0 / texelSize + 0.5);
    vec2 chroma = ceil(size / 2.0);
    vec2 whole = vec2(2.0 * chroma.x, size.y + chroma.y);
    // No plane is read nearer its edge than the middle of its outer samples, so none bleeds into another.
    float y = texture2D(paint1, clamp(uv * size, vec2(0.5), size - 0.5) / whole).r;
    vec2 inChroma = clamp(uv * chroma, vec2(0.5), chroma - 0.5) + vec2(0.0, size.y);
    float u = texture2D(paint1, inChroma / whole).r - 128.0 / 255.0;
    float v = texture2D(paint1, (inChroma + vec2(chroma.x, 0.0)) / whole).r - 128.0 / 255.0;
    // The studio range of standard-definition video.
    float luma = 1.164 * (y - 16.0 / 255.0);
    vec3 rgb = vec3(luma + 1.596 * v, luma - 0.392 * u - 0.813 * v, luma + 2.017 * u);
    return colorScale * vec4(clamp(rgb, 0.0, 1.0), 1.0);
#elif defined(MASK)
    float brightness = dot(texture2D(paint1, uv).rgb, vec3(0.25, 0.5, 0.25));
    return vec4(uv == clamp(uv, 0.0, 1.0) ? brightness : 0.0);
#endif
}
