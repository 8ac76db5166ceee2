// The product of both paints over a dark halo of the first one's shape.
const float HALO_REACH = 8.0;  // texels
const float HALO_ALPHA = 0.7;

vec4 fragment(vec2 uv) {
    vec4 first = texture2D(paint1, uv);
    float around = -first.a;
    for (int row = -1; row <= 1; ++row) {
        for (int column = -1; column <= 1; ++column) {
            around += texture2D(paint1, uv + vec2(column, row) * HALO_REACH * texelSize).a;
        }
    }
    vec4 product = first * texture2D(paint2, uv);
    return colorScale * mix(vec4(0.0, 0.0, 0.0, HALO_ALPHA * around / 8.0), product, product.a);
}
