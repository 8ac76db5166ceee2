// A green glow where the silhouette's alpha changes, two texels out on either axis.
const vec3 AURA_COLOR = vec3(0.4, 0.7, 0.3);

vec4 fragment(vec2 uv) {
    vec4 own = texture2D(paint1, uv);
    float highest = own.a;
    float lowest = own.a;
    for (int i = 0; i < 4; ++i) {
        vec2 reach = (i < 2 ? vec2(i == 0 ? 2.0 : -2.0, 0.0) : vec2(0.0, i == 2 ? 2.0 : -2.0)) * texelSize;
        float alpha = texture2D(paint1, uv + reach).a;
        highest = max(highest, alpha);
        lowest = min(lowest, alpha);
    }
    return colorScale * vec4(own.rgb * own.a + AURA_COLOR * (highest - lowest), own.a);
}
