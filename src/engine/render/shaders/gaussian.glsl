// One direction of the Gaussian blur. Only the second, vertical pass applies the colour scale.
uniform float u_blurSize;
uniform float u_sigma;

const int MAX_BLUR_SIZE = 64;

vec4 blurred(vec2 uv, vec2 stride) {
    vec4 sum = texture2D(paint1, uv);
    float total = 1.0;
    for (int tap = 1; tap <= MAX_BLUR_SIZE; ++tap) {
        float away = float(tap);
        if (away > u_blurSize) break;
        float weight = exp(-away * away / (2.0 * u_sigma * u_sigma));
        sum += weight * (texture2D(paint1, uv + away * stride) + texture2D(paint1, uv - away * stride));
        total += 2.0 * weight;
    }
    return sum / total;
}

vec4 fragment(vec2 uv) {
#ifdef HORIZONTAL
    return blurred(uv, vec2(texelSize.x, 0.0));
#else
    return colorScale * blurred(uv, vec2(0.0, texelSize.y));
#endif
}
