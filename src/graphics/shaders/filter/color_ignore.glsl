// Keys out one shade of green.
const vec3 KEY = vec3(101.0, 164.0, 60.0) / 255.0;
const float TOLERANCE = 0.1 / 255.0;  // absorbs float rounding, yet tells neighbouring 8-bit values apart

vec4 fragment(vec2 uv) {
    vec4 texel = texture2D(paint1, uv);
    bool keyed = all(lessThan(abs(texel.rgb - KEY * texel.a), vec3(TOLERANCE * texel.a)));
    return keyed ? vec4(0.0) : colorScale * texel;
}
