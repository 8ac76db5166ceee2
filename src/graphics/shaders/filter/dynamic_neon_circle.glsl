// A glowing ring of rotating hues, its rim rippling a varying number of times. Reads no picture.
const float TAU = 2.0 * 3.1415926535;

vec4 fragment(vec2 uv) {
    vec2 p = 2.0 * uv - 1.0;  // -1 to 1 across the object, 0 in its middle
    float along = atan(p.x, p.y) / TAU;
    float radius = 0.75 * length(p);
    float hue = mod(3.0 * (along - seconds / 3.0), 3.0);
    vec3 color = vec3(0.25);
    if (hue < 1.0) {
        color += vec3(1.0 - hue, hue, 0.0);
    } else if (hue < 2.0) {
        color += vec3(0.0, 2.0 - hue, hue - 1.0);
    } else {
        color += vec3(hue - 2.0, 0.0, 3.0 - hue);
    }
    float x = 2.0 * along - 1.0;
    float y = 2.0 * radius - 1.0;
    float ripples = clamp(floor(5.0 + 10.0 * cos(seconds)), 0.0, 10.0);
    float intensity = (0.7 + 0.5 * cos(10.0 * TAU * 0.15 * ripples * x)) * abs(1.0 / (30.0 * y));
    return colorScale * vec4(intensity * color, 1.0);
}
