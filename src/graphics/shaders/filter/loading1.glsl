// Three pulsing dots, red, green and blue, circling the middle. Reads no picture.
const float CIRCLE_SIZE = 0.2;
const float SHARPNESS = 60.0;
const float THIRD_TURN = 2.0 * 3.14159 / 3.0;

float pulse(vec2 position, vec2 centre, float exponent) {
    return 1.0 - pow(5.0 * length(position - centre) / CIRCLE_SIZE, exponent);
}

vec4 fragment(vec2 uv) {
    // Across by the picture's own aspect, so that the dots stay round.
    float across = texelSize.y / texelSize.x;
    vec2 position = vec2(uv.x * across, uv.y);
    float exponent = SHARPNESS * sin(seconds);
    vec3 channels;
    for (int i = 0; i < 3; ++i) {
        float phase = seconds + float(i) * THIRD_TURN;
        vec2 centre = vec2(0.5 * across + sin(phase) / 10.0, 0.5 + cos(phase) / 10.0);
        channels[i] = pulse(position, centre, exponent);
    }
    return colorScale * vec4(channels, 1.0);
}
