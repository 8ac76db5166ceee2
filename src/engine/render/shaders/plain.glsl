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
    // A video's planes: the brightness, and the two colour planes at half its size each way, U as grey and V as alpha.
    float y = texture2D(paint1, uv).r;
    vec4 chroma = texture2D(paint2, uv);
    float u = chroma.r - 128.0 / 255.0;
    float v = chroma.a - 128.0 / 255.0;
    // The studio range of standard-definition video.
    float luma = 1.164 * (y - 16.0 / 255.0);
    vec3 rgb = vec3(luma + 1.596 * v, luma - 0.392 * u - 0.813 * v, luma + 2.017 * u);
    return colorScale * vec4(clamp(rgb, 0.0, 1.0), 1.0);
#elif defined(BAND)
    // A stroke drawn as one strip: solid up to uv.y from its middle and fading out over the pixel beyond, uv.x being
    // the distance across it. Three strips of colours would do the same, at three times the triangles.
    return colorScale * clamp(uv.y + 1.0 - abs(uv.x), 0.0, 1.0);
#elif defined(MASK)
    float brightness = dot(texture2D(paint1, uv).rgb, vec3(0.25, 0.5, 0.25));
    return vec4(uv == clamp(uv, 0.0, 1.0) ? brightness : 0.0);
#endif
}
