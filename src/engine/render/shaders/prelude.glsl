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
// beneath them: the flat ones beneath the gradient, the gradient as it is where the fragment lies, and the flat ones
// above it (or above the draw, when there is no gradient). Premultiplied.
uniform vec4 foldAbove;
#ifdef FOLDS_GRADIENT
uniform vec4 foldBeneath;
uniform vec4 foldColor;
// From the fragment's place to one whose length is the distance in the gradient.
uniform vec3 foldToX;
uniform vec3 foldToY;
// The opacity rises from the base by each ramp, from its start on as far as one over its scale.
uniform float foldBase;
uniform vec4 foldStarts;
uniform vec4 foldScales;
uniform vec4 foldRises;
#endif

// What a colour beneath the layer gives once the layer is blended over it, where the target is opaque.
vec4 foldUnder(vec4 layer, vec4 color) {
    return vec4(color.rgb * (1.0 - layer.a) + layer.rgb * color.a, color.a);
}

vec4 foldedColor(vec4 color) {
    color = clamp(color, 0.0, 1.0);
#ifdef FOLDS_GRADIENT
    color = foldUnder(foldBeneath, color);
    vec3 place = vec3(gl_FragCoord.xy, 1.0);
    float distance = length(vec2(dot(foldToX, place), dot(foldToY, place)));
    float opacity = foldBase + dot(clamp((vec4(distance) - foldStarts) * foldScales, 0.0, 1.0), foldRises);
    color = foldUnder(foldColor * opacity, color);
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
