// A disc with a soft rim.
uniform float u_softness;

vec4 fragment(vec2 uv) {
    return colorScale * softDisc(uv, u_softness);
}
