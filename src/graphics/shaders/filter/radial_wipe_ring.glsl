// A ring with stroked edges that is wiped away like the face of a clock.
uniform vec4 u_wh_tiling;
uniform vec4 u_ring;  // total thickness, stroke width, start in turns, feather in half turns
uniform vec4 u_outlineColor;
uniform float u_progress;

const float MARGIN = 2.0;
const float SOFTNESS = 1.334;

vec4 ringColor(vec2 uv) {
    float width = u_wh_tiling.x;
    float radius = 0.5 * (width - u_ring.x) - MARGIN;
    float toRing = abs(length((uv - 0.5) * u_wh_tiling.xy) - radius) - 0.5 * (u_ring.x - u_ring.y);
    float toStroke = abs(toRing) - 0.5 * u_ring.y;
    float strokeSoftness = SOFTNESS * u_ring.y / 3.0;

    vec4 fill = colorScale * texture2D(paint1, fract(uv * u_wh_tiling.zw));
    vec4 edge = u_outlineColor.a > 0.01 ? u_outlineColor * colorScale.a : fill;
    return mix(fill * (1.0 - smoothstep(-SOFTNESS, SOFTNESS, toRing)), edge,
               1.0 - smoothstep(-strokeSoftness, strokeSoftness, toStroke));
}

float unwiped(vec2 uv) {
    float start = 2.0 * PI * u_ring.z;
    vec2 turned = mat2(cos(start), -sin(start), sin(start), cos(start)) * (uv - 0.5);
    float feather = PI * u_ring.w;
    float edge = u_progress * (2.0 * PI + feather);
    return smoothstep(edge - feather, edge, atan(turned.y, turned.x) + PI);
}

vec4 fragment(vec2 uv) {
    return ringColor(uv) * unwiped(uv);
}
