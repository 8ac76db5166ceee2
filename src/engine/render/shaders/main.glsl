// The entry points, which follow the kernel.
#ifdef VERTEX_STAGE
attribute vec2 a_position;
attribute vec2 a_uv;
attribute vec4 a_color;
uniform mat3 toClip;

void main() {
    v_uv = a_uv;
    colorScale = a_color;
#ifdef HAS_VERTEX_KERNEL
    vec2 position = vertex(a_position, a_uv);
#else
    vec2 position = a_position;
#endif
    gl_Position = vec4((toClip * vec3(position, 1.0)).xy, 0.0, 1.0);
}
#else
void main() {
#ifdef FOLDS
    gl_FragColor = foldedColor(fragment(v_uv));
#else
    gl_FragColor = fragment(v_uv);
#endif
}
#endif
