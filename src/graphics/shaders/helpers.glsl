// Functions that several kernels share. Compiled ahead of every kernel.
const float PI = 3.14159265359;

// Signed distance from `point` to the box centred on the origin; negative inside.
float boxDistance(vec2 point, vec2 halfSize) {
    vec2 q = abs(point) - halfSize;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0);
}

// How much of a pixel a shape covers, softened over one unit on each side of its edge.
float coverage(float signedDistance) {
    return 1.0 - smoothstep(-1.0, 1.0, signedDistance);
}

// 1 inside the disc that fills the object, fading linearly to 0 over the outermost `softness` of its radius of 0.5.
float softDisc(vec2 uv, float softness) {
    float inside = 0.5 - distance(uv, vec2(0.5));
    return clamp(inside / max(softness, 1e-6), 0.0, 1.0);
}

#ifndef VERTEX_STAGE
// How much the first paint's alpha varies among the nine points `reach` apart around `uv`.
float alphaEdge(vec2 uv, vec2 reach) {
    float highest = 0.0;
    float lowest = 1.0;
    for (int row = -1; row <= 1; ++row) {
        for (int column = -1; column <= 1; ++column) {
            float alpha = texture2D(paint1, uv + vec2(column, row) * reach).a;
            highest = max(highest, alpha);
            lowest = min(lowest, alpha);
        }
    }
    return highest - lowest;
}
#endif
