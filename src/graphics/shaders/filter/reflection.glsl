// A wobbling reflection across a horizontal water line. Below the middle, the picture above the line is mirrored
// down into the water; above it, the whole picture wobbles and the picture below is mirrored up.
uniform float u_waterLevel;

vec4 mirrorInto(vec4 color, float u, float distanceToLine, float mirrored) {
    float r = distanceToLine;
    vec2 wobble = vec2(0.03 * r * cos(100.0 * r - 8.0 * seconds), 0.05 * r * sin(100.0 * r - 10.0 * seconds));
    vec4 reflected = texture2D(paint1, vec2(u + wobble.x, mirrored - wobble.y));
    reflected.rgb *= vec3(1.3 - 4.0 * r, 1.3 - 4.0 * r, 1.5 - 5.0 * r);
    color.rgb = color.rgb * vec3(r + 0.01, r + 0.01, 4.0 * r + 0.02) + reflected.rgb;
    return color;
}

vec4 fragment(vec2 uv) {
    float level = u_waterLevel;
    vec4 color;
    if (level >= 0.5) {
        color = texture2D(paint1, uv);
        if (uv.y > level) color = mirrorInto(color, uv.x, uv.y - level, 2.0 * level - uv.y);
    } else {
        vec2 wobble = 0.003 * vec2(cos(60.0 * uv.y - 2.0 * seconds) + cos(5.0 * uv.y - 2.3 * seconds),
                                   sin(30.0 * uv.x - 3.0 * seconds) + sin(7.0 * uv.x - 2.7 * seconds));
        color = texture2D(paint1, uv + wobble);
        if (uv.y < level) color = mirrorInto(color, uv.x, level - uv.y, 2.0 * level - uv.y);
        color.rg -= 0.2;
    }
    return colorScale * color;
}
