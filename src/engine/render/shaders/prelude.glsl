// What every kernel can use, in both stages.
precision highp float;

uniform vec2 texelSize;
uniform float seconds;
varying vec4 colorScale;
varying vec2 v_uv;

#ifndef VERTEX_STAGE
uniform sampler2D paint1;
uniform sampler2D paint2;

#ifdef FOLDS
// Translucent layers over the whole target, left out of the draws and applied instead to the colour of each draw
// beneath them: the flat ones beneath the picture, the picture where the fragment lies, and the flat ones above it (or
// above the draw, when there is no picture). Premultiplied.
uniform vec4 foldAbove;
#ifdef FOLDS_PICTURE
uniform vec4 foldBeneath;
uniform sampler2D foldPicture;
uniform vec4 foldTint;
uniform vec3 foldToU;
uniform vec3 foldToV;
#endif

// What a colour beneath the layer gives once the layer is blended over it, where the target is opaque.
vec4 foldUnder(vec4 layer, vec4 color) {
    return vec4(color.rgb * (1.0 - layer.a) + layer.rgb * color.a, color.a);
}

vec4 foldedColor(vec4 color) {
    color = clamp(color, 0.0, 1.0);
#ifdef FOLDS_PICTURE
    color = foldUnder(foldBeneath, color);
    vec3 place = vec3(gl_FragCoord.xy, 1.0);
    color = foldUnder(foldTint * texture2D(foldPicture, vec2(dot(foldToU, place), dot(foldToV, place))), color);
#endif
    return foldUnder(foldAbove, color);
}
#endif
#endif

// The built-in is undefined for equal edges, where kernels expect a hard step.
float definedSmoothstep(float low, float high, float x) {
    float share = high == low ? float(x > low) : clamp((x - low) / (high - low), 0.0, 1.0);
    return share * share * (3.0 - 2.0 * share);
}
#define smoothstep definedSmoothstep
