// The silhouette in grey, green and teal, a second each; only the alpha follows the picture.
varying vec4 silhouetteColor;

#ifdef VERTEX_STAGE
vec2 vertex(vec2 position, vec2 uv) {
    float phase = mod(floor(seconds), 3.0);
    silhouetteColor = phase < 0.5 ? vec4(0.4, 0.4, 0.4, 0.3)
                    : phase < 1.5 ? vec4(0.2, 1.0, 0.2, 0.3)
                                  : vec4(0.157, 0.835, 0.835, 0.3);
    return position;
}
#else
vec4 fragment(vec2 uv) {
    return colorScale * vec4(silhouetteColor.rgb, silhouetteColor.a * texture2D(paint1, uv).a);
}
#endif
