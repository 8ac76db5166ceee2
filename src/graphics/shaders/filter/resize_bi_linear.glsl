// The picture resampled bilinearly.
vec4 fragment(vec2 uv) {
    return colorScale * bilinear(uv);
}
