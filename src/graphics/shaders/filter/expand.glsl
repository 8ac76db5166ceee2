// The picture inset within a clear margin of x by y, on an object of w by h.
uniform float u_x;
uniform float u_y;
uniform float u_w;
uniform float u_h;

vec4 fragment(vec2 uv) {
    vec2 size = vec2(u_w, u_h);
    vec2 margin = vec2(u_x, u_y);
    vec2 source = (uv * size - 0.5 * margin) / (size - margin);
    vec4 texel = texture2D(paint1, source);
    return source == clamp(source, 0.0, 1.0) ? colorScale * texel : vec4(0.0);
}
