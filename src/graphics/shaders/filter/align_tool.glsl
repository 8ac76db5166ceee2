// Alignment guides: a piece's box, its four edges prolonged, and thin centre lines. Ignores the colour scale.
uniform vec4 u_wh_tiling;
uniform vec2 u_cross;  // the piece's height and width
uniform vec4 u_outlineColor;
uniform float u_outlineWidth;

const float CENTRE_LINE_HALF_WIDTH = 1.5;

vec4 fragment(vec2 uv) {
    vec2 point = (uv - 0.5) * u_wh_tiling.xy;
    vec2 area = 0.5 * u_wh_tiling.xy;
    vec2 piece = 0.5 * u_cross.yx;
    float stroke = 0.5 * u_outlineWidth;

    float outsidePiece = -boxDistance(point, piece);
    float bands = min(boxDistance(point, vec2(area.x, piece.y)), boxDistance(point, vec2(piece.x, area.y)));
    float lines = min(boxDistance(point, vec2(area.x, CENTRE_LINE_HALF_WIDTH) - stroke),
                      boxDistance(point, vec2(CENTRE_LINE_HALF_WIDTH, area.y) - stroke));
    float ink = coverage(abs(max(outsidePiece, bands)) - stroke) + coverage(abs(max(outsidePiece, lines)) - stroke);
    return vec4(u_outlineColor.rgb, 1.0) * u_outlineColor.a * ink;
}
