// A black shadow blurred along one direction. Follows five_taps.glsl.
uniform float u_grey;

#ifndef VERTEX_STAGE
vec4 fragment(vec2 uv) {
    return colorScale * vec4(0.0, 0.0, 0.0, u_grey * fiveTapBlur(uv).a);
}
#endif
