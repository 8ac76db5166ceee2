// The picture itself, repeated, shifted and turned.
uniform vec4 u_wh_tiling;  // only the repeats across and down, z and w, are read
uniform vec3 u_transform;  // shift in repeats, angle in radians

vec4 fragment(vec2 uv) {
    vec2 shifted = uv * u_wh_tiling.zw - u_transform.xy;
    float angle = u_transform.z;
    vec2 turned = vec2(shifted.x * cos(angle) - shifted.y * sin(angle), shifted.x * sin(angle) + shifted.y * cos(angle));
    return colorScale * texture2D(paint1, fract(turned));
}
