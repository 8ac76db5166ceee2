// The picture blurred along one direction. Follows five_taps.glsl.
#ifndef VERTEX_STAGE
vec4 fragment(vec2 uv) {
    return colorScale * fiveTapBlur(uv);
}
#endif
