// A disc that is solid over half of its radius.
vec4 fragment(vec2 uv) {
    return colorScale * softDisc(uv, 0.25);
}
