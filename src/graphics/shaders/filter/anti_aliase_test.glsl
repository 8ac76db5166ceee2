// Seven turning segments drawn three ways: with hard edges on the left, smoothed below right, and smoothed on colours
// raised to the power 2.2 above right. Reads no picture.
const vec3 ORANGE = vec3(1.0, 0.6, 0.0);
const vec3 BLACK = vec3(0.0);
const float EDGE = 0.5 * 0.007 * 1.5;

#ifdef GL_FRAGMENT_PRECISION_HIGH
const float FAR = 1e20;
#else
const float FAR = 10.0;
#endif

float toSegment(vec2 p, vec2 a, vec2 b) {
    vec2 along = b - a;
    float k = clamp(dot(p - a, along) / dot(along, along), 0.0, 1.0);
    return length(p - a - along * k);
}

vec4 fragment(vec2 uv) {
    vec2 p = 2.0 * uv - 1.0;  // -1 to 1 across the object, 0 in its middle
    vec2 q = p;
    bool gamma = q.x > 0.0 && q.y > 0.0;
    vec3 g = vec3(0.5, 0.85, 0.9) * (1.0 - 0.2 * length(p));
    if (gamma) g = pow(g, vec3(2.2));
    p *= 1.0 + 0.2 * sin(0.4 * seconds);

    float d = FAR;
    for (int i = 0; i < 7; ++i) {
        float from = 6.2831 * float(i) / 7.0 + 0.15 * seconds;
        float to = 6.2831 * float(i + 3) / 7.0 + 0.20 * seconds;
        d = min(d, toSegment(p, 0.95 * vec2(cos(from), sin(from)), 0.95 * vec2(cos(to), sin(to))));
    }

    if (q.x < 0.0) {
        if (d < 0.12) g = BLACK;
        if (d < 0.04) g = ORANGE;
    } else {
        vec3 edge = q.y < 0.0 ? BLACK : pow(BLACK, vec3(2.2));
        vec3 fill = q.y < 0.0 ? ORANGE : pow(ORANGE, vec3(2.2));
        g = mix(edge, g, smoothstep(-EDGE, EDGE, d - 0.12));
        g = mix(fill, g, smoothstep(-EDGE, EDGE, d - 0.04));
    }
    if (gamma) g = pow(g, vec3(1.0 / 2.2));

    g = mix(BLACK, g, smoothstep(0.007, 0.008, abs(q.x)));
    g = mix(g, BLACK, (1.0 - smoothstep(0.007, 0.008, abs(q.y))) * step(0.0, q.x));
    return colorScale * vec4(g, 1.0);
}
