// Falling snow from two drifting grids, a few of whose cells hold a flake.
const float FLAKE_CHANCE = 0.06;

float hash(float n) {
    return fract(sin(n) * 43758.5453123);
}

float grid(vec2 point, float spacing, float dotSize) {
    vec2 cell = floor(point / spacing);
    if (hash(cell.x + 7.8124861 * cell.y) > FLAKE_CHANCE) return 0.0;
    float size = (0.5 + 0.5 * hash(cell.y)) * dotSize / spacing;
    float away = 2.0 * distance(fract(point / spacing), vec2(0.5)) / size;
    return clamp(1.0 / max(away, 1e-6) - 1.0, 0.0, 1.0);
}

vec4 fragment(vec2 uv) {
    vec2 origin = vec2(uv.x * texelSize.x / texelSize.y, uv.y);
    float snow = 0.0;
    for (int index = 0; index < 2; ++index) {
        float layer = float(index);
        float nearness = 0.5 + 0.2 * (layer + 1.0);
        vec2 drift = 0.3 * nearness * vec2(sin(seconds / 2.0 + layer) / 4.0, seconds);
        snow += grid(origin + vec2(1.0, 3.0) * layer + drift, 0.06 * nearness, 0.04 * nearness * nearness);
    }
    return colorScale * snow;
}
