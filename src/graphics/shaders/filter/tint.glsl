// The picture's silhouette in the fill colour.
vec4 fragment(vec2 uv) {
    return colorScale * texture2D(paint1, uv).a;
}
