// The picture as it is. Its two parameters are declared for the callers' sake and change nothing.
uniform float u_w;
uniform float u_h;

vec4 fragment(vec2 uv) {
    return colorScale * texture2D(paint1, uv);
}
