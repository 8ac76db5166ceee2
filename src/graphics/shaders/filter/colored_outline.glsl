// The silhouette in one of three colours, changing every second.
vec4 fragment(vec2 uv) {
    float phase = mod(floor(seconds) + 0.5, 3.0);
    vec4 color = phase < 1.0 ? vec4(0.5, 0.4, 0.4, 0.9)
               : phase < 2.0 ? vec4(0.2, 1.0, 0.2, 0.9)
                             : vec4(0.157, 0.835, 0.835, 0.9);
    return colorScale * color * texture2D(paint1, fract(uv)).a;
}
