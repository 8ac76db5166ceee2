// Four outlined arms of tiled picture around an empty middle.
uniform vec4 u_wh_tiling;
uniform vec2 u_cross;  // thickness of the horizontal and of the vertical arms
uniform vec4 u_outlineColor;
uniform float u_outlineWidth;

vec4 fragment(vec2 uv) {
    vec2 point = (uv - 0.5) * u_wh_tiling.xy;
    vec2 reach = 0.5 * (u_wh_tiling.xy - u_outlineWidth);
    vec2 middle = 0.5 * (u_cross.yx - u_outlineWidth);
    float arms = min(boxDistance(point, vec2(reach.x, middle.y)), boxDistance(point, vec2(middle.x, reach.y)));
    float toShape = max(-boxDistance(point, middle), arms);

    vec4 fill = colorScale * texture2D(paint1, fract(uv * u_wh_tiling.zw)) * coverage(toShape);
    float stroke = coverage(abs(toShape) - 0.5 * u_outlineWidth) * u_outlineColor.a;
    return vec4(mix(fill.rgb, u_outlineColor.rgb, stroke), fill.a + stroke);
}
