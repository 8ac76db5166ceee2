// Falling snow in sheets: the later a sheet, the fewer, larger and fainter its flakes.
const int SHEETS = 10;
const int FLAKES = 40;

float hash(float x) {
    return fract(sin(12.9898 * (x + 47.49) + 78.233 * 38.2467 / (x + 2.3)) * 43758.5453);
}

float flake(vec2 uv, float sheet, float number) {
    float radius = 0.002 * sheet * (1.0 + hash(number) / 2.0);
    float speed = 2.0 * radius + hash(sheet) / 1.5;
    vec2 centre = vec2(-0.3 + 1.4 * hash(sheet * number) + 0.1 * cos(seconds + sin(sheet * number)),
                       fract(sin(number) + speed * seconds) / 1.3);
    return 1.0 - sqrt(smoothstep(0.0, radius, distance(uv, centre)));
}

vec4 fragment(vec2 uv) {
    float snow = 0.0;
    for (int sheet = 1; sheet <= SHEETS; ++sheet) {
        for (int number = 1; number <= FLAKES; ++number) {
            if (number * sheet > FLAKES) break;
            snow += (1.0 - float(sheet) / float(SHEETS)) * flake(uv, float(sheet), float(number));
        }
    }
    return colorScale * snow;
}
