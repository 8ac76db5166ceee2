// A colour fading out downwards with a dithered edge, inside a disc in the middle. Reads no picture.
uniform float u_color_r;
uniform float u_color_g;
uniform float u_color_b;
uniform float u_color_alpha;

vec4 fragment(vec2 uv) {
    vec4 color = vec4(u_color_r, u_color_g, u_color_b, u_color_alpha);
    vec2 centred = vec2((uv.x - 0.5) * texelSize.x / texelSize.y, uv.y - 0.5);
    if (length(centred) > 0.4) color = vec4(0.0);
    float noise = fract(sin(12.9898 * uv.x + (78.233 + seconds / 10000.0) * uv.y) * 43758.5453);
    float share = uv.y + 0.4 * noise - 0.2;
    return colorScale * mix(color, vec4(0.0), share);
}
