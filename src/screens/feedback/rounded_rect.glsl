// A box with a border, by signed distance. SMOOTHING, in the object's units, is defined ahead of this text.
uniform vec4 u_wh_tiling;
uniform vec4 u_fillColor;
uniform vec4 u_strokeColor;
uniform vec2 u_stroke_corner;

vec4 premultiplied(vec4 color) {
    return vec4(color.rgb * color.a, color.a);
}

vec4 fragment(vec2 uv) {
    vec4 interior = texture2D(paint1, fract(uv * u_wh_tiling.zw)) * premultiplied(u_fillColor) * colorScale;

    // In box space the object spans -1 to 1 across.
    float width = u_wh_tiling.x;
    vec2 extent = u_wh_tiling.xy / width;
    float halfBorder = u_stroke_corner.x / width;
    float radius = u_stroke_corner.y / width;
    float smoothing = 2.0 * SMOOTHING / width;
    float inset = halfBorder + 2.0 * smoothing;

    vec2 q = abs((2.0 * uv - 1.0) * extent) - (extent - inset - radius);
    float toEdge = min(max(q.x, q.y), 0.0) + length(max(q, 0.0)) - radius;
    float inside = 1.0 - smoothstep(-smoothing, smoothing, toEdge);
    float border = 1.0 - smoothstep(-smoothing, smoothing, abs(toEdge) - halfBorder);
    return mix(interior * inside, premultiplied(u_strokeColor), border);
}
