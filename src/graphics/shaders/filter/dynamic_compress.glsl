// Tiled ground whose top band is pressed down left of pos.x and right of pos.y.
uniform vec4 u_wh_tiling;
uniform vec2 u_amplitude;  // depth as a share of the height, width of the slope as a share of the width
uniform vec2 u_pos;

#ifdef VERTEX_STAGE
float pressedBefore(float edge, float u) {
    return 1.0 - smoothstep(edge - 0.5 * u_amplitude.y, edge + 0.5 * u_amplitude.y, u);
}

vec2 vertex(vec2 position, vec2 uv) {
    float depth = max(u_amplitude.x - uv.y, 0.0) * u_wh_tiling.y;
    float pressed = pressedBefore(u_pos.x, uv.x) * (1.0 - uv.y) + pressedBefore(1.0 - u_pos.y, 1.0 - uv.x);
    return position + vec2(0.0, depth * pressed);
}
#else
vec4 fragment(vec2 uv) {
    return colorScale * texture2D(paint1, fract(uv * u_wh_tiling.zw));
}
#endif
