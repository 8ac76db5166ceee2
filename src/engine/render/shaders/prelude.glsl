// What every kernel can use, in both stages.
precision highp float;

uniform vec2 texelSize;
uniform float seconds;
varying vec4 colorScale;
varying vec2 v_uv;

#ifndef VERTEX_STAGE
uniform sampler2D paint1;
uniform sampler2D paint2;
#endif

// The built-in is undefined for equal edges, where kernels expect a hard step.
float definedSmoothstep(float low, float high, float x) {
    float share = high == low ? float(x > low) : clamp((x - low) / (high - low), 0.0, 1.0);
    return share * share * (3.0 - 2.0 * share);
}
#define smoothstep definedSmoothstep
