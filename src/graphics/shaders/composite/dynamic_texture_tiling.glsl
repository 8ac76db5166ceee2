// The second paint, repeated, shifted and turned, inside the silhouette of the first.
uniform vec2 u_tiling;
uniform vec3 u_transform;  // shift in repeats, angle in radians

vec4 fragment(vec2 uv) {
    float angle = u_transform.z;
    vec2 tiled = mat2(cos(angle), sin(angle), -sin(angle), cos(angle)) * (uv * u_tiling - u_transform.xy);
    return colorScale * texture2D(paint2, fract(tiled)) * texture2D(paint1, uv).a;
}
