// The picture resampled over the 4 by 4 texels around the fragment, weighted by a tent two texels wide. The two
// parameters are declared as for the bilinear kernels and change nothing.
uniform float u_scale_x;
uniform float u_scale_y;

float tent(float x) {
    return 1.0 - abs(x) / 2.0;
}

vec4 fragment(vec2 uv) {
    vec2 texels = uv / texelSize;
    vec2 centre = (floor(texels) + 0.5) * texelSize;
    vec2 within = fract(texels);
    vec4 sum = vec4(0.0);
    float weights = 0.0;
    for (int m = -1; m <= 2; ++m) {
        for (int n = -1; n <= 2; ++n) {
            float weight = tent(float(m) - within.x) * tent(float(n) - within.y);
            sum += weight * texture2D(paint1, centre + vec2(float(m), float(n)) * texelSize);
            weights += weight;
        }
    }
    return colorScale * sum / weights;
}
