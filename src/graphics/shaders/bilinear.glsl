// Bilinear interpolation over the 2 by 2 texels from the fragment's texel corner, moved by a number of texels.
uniform float u_scale_x;
uniform float u_scale_y;

#ifndef VERTEX_STAGE
vec4 bilinear(vec2 uv) {
    vec2 texels = uv / texelSize;
    vec2 base = (floor(texels) + vec2(u_scale_x, u_scale_y)) * texelSize;
    vec2 within = fract(texels);
    vec4 top = mix(texture2D(paint1, base), texture2D(paint1, base + vec2(texelSize.x, 0.0)), within.x);
    vec4 bottom = mix(texture2D(paint1, base + vec2(0.0, texelSize.y)), texture2D(paint1, base + texelSize), within.x);
    return mix(top, bottom, within.y);
}
#endif
