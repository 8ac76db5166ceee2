// A tiled surface whose top edge waves.
uniform vec3 u_water;  // amplitude, speed, frequency
uniform vec2 u_tiling;

#ifdef VERTEX_STAGE
vec2 vertex(vec2 position, vec2 uv) {
    float phase = uv.x * u_water.z;
    float wave = 3.0 * u_water.x * cos(4.0 * phase) * sin(3.0 * seconds * u_water.y + 2.0 * phase);
    return position + vec2(0.0, wave * (1.0 - uv.y));
}
#else
vec4 fragment(vec2 uv) {
    return colorScale * texture2D(paint1, fract(uv * u_tiling));
}
#endif
