// The picture in the top left region of 640 by 960 out of 1024, and nothing beyond it.
const vec2 REGION = vec2(640.0, 960.0) / 1024.0;

vec4 fragment(vec2 uv) {
    vec2 inside = uv / REGION;
    bool shows = all(greaterThanEqual(inside, vec2(0.0))) && all(lessThanEqual(inside, vec2(1.0)));
    return shows ? colorScale * texture2D(paint1, inside) : vec4(0.0);
}
