// The fill colour laid over the picture in the W3C soft-light mode.
vec3 softLight(vec3 source, vec3 backdrop) {
    vec3 darkening = backdrop * (1.0 - backdrop);
    vec3 lightening = mix(backdrop * ((16.0 * backdrop - 12.0) * backdrop + 3.0), sqrt(backdrop) - backdrop,
                          step(0.25, backdrop));
    return backdrop + (2.0 * source - 1.0) * mix(darkening, lightening, step(0.5, source));
}

vec4 fragment(vec2 uv) {
    vec4 base = texture2D(paint1, uv);
    return vec4(softLight(colorScale.rgb, base.rgb), 1.0) * base.a * colorScale.a;
}
