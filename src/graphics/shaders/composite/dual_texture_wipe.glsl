// The first paint on the left and the second on the right, cross-faded around u = textureMix.
uniform float u_textureMix;

const float FADE_WIDTH = 0.4;

vec4 fragment(vec2 uv) {
    float share = clamp((uv.x - u_textureMix) / FADE_WIDTH + 0.5, 0.0, 1.0);
    return colorScale * mix(texture2D(paint1, uv), texture2D(paint2, uv), share);
}
