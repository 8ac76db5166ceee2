// The five-tap blur along one direction. Its sample positions are worked out per vertex.
uniform float u_widthOffset;
uniform float u_heightOffset;
varying vec2 nearAhead, nearBehind, farAhead, farBehind;

#ifdef VERTEX_STAGE
vec2 vertex(vec2 position, vec2 uv) {
    vec2 stride = vec2(u_widthOffset, u_heightOffset) * texelSize;
    nearAhead = uv + 1.407333 * stride;
    nearBehind = uv - 1.407333 * stride;
    farAhead = uv + 3.294215 * stride;
    farBehind = uv - 3.294215 * stride;
    return position;
}
#else
vec4 fiveTapBlur(vec2 uv) {
    return 0.204164 * texture2D(paint1, uv)
         + 0.304005 * (texture2D(paint1, nearAhead) + texture2D(paint1, nearBehind))
         + 0.093913 * (texture2D(paint1, farAhead) + texture2D(paint1, farBehind));
}
#endif
