/*
 * Turns finger strokes into meshes and paints them into a canvas texture. A touch adds raw points,
 * drawPoints smooths them into stamps, stampMesh builds one mesh of a batch, and paint places it
 * in the surface's frame. Between moves, points, smoothPoints and lastP carry the unfinished part
 * of the stroke, so they must be cleared together when it ends. The functions named "Directly"
 * work on a given line or given stamps and leave that state alone, and drawMeshLines builds a
 * ribbon that keeps its own joining edge.
 */
#include "painting/base_canvas.h"

#include <cmath>

#include "config/app_config.h"
#include "engine/display/outline_shapes.h"
#include "engine/display/rect_shape.h"
#include "engine/engine.h"
#include "engine/input/touches.h"
#include "foundation/display/world.h"
#include "graphics/image.h"
#include "graphics/shader.h"
#include "painting/canvas_utility.h"

namespace dz {

// The brush falls back to a default one, so hasBrush_ has to remember whether one was given;
// onCreate starts listening only then.
BaseCanvas::BaseCanvas(Vec2 size, std::optional<BaseBrush> givenBrush)
    : brush(givenBrush.value_or(BaseBrush())), size_(size), hasBrush_(givenBrush.has_value()) {}

void BaseCanvas::onCreate() {
    init(size_);
    mode = "draw";
    if (hasBrush_) listen();
}

void BaseCanvas::listen() {
    // Drops the earlier registration first, so setting a brush again doesn't leave two listeners
    // adding each point twice.
    touchTicket_.cancel();
    touchTicket_ = onTouch([this](const TouchEvent& event) { return touch(event); });
}

void BaseCanvas::init(Vec2 size) {
    texture_ = Canvas::create(size);
    view_ = add<RectShape>(texture_, size);
    texture_->invalidate();
}

void BaseCanvas::placeInto(DisplayObject& object, Vec2 point, const DisplayObject& frame, bool signedScale,
                           bool scaleFirst) const {
    const double turn = display::getLocalRotationDelta(frame, object);
    Vec2 scale = display::getLocalScaleDelta(frame, object);
    if (!signedScale) scale = {std::abs(scale.x), std::abs(scale.y)};
    object.setPosition(frame.contentToLocal(point));
    if (scaleFirst) {
        object.scale(scale.x, scale.y);
        // A mirror on one axis reverses the sense of a turn: with a scale of (-1, 1), 30 degrees
        // becomes -30. Mirrors on both axes cancel out and it stays 30.
        object.rotate(turn * (scale.x < 0 ? -1 : 1) * (scale.y < 0 ? -1 : 1));
    } else {
        object.rotate(turn);
        object.scale(scale.x, scale.y);
    }
}

void BaseCanvas::paint(DisplayObject& object, Vec2 point) {
    placeInto(object, point, *view_, false, false);
    texture_->draw(object);
    invalidate();
    isDirty_ = true;
}

void BaseCanvas::invalidate() {
    texture_->invalidate();
}

bool BaseCanvas::touch(const TouchEvent& event) {
    if (!drawable) return false;
    const Vec2 point = event.position;
    switch (event.phase) {
        case TouchPhase::Began:
            touches().setFocus(*this, event.id);
            addPoint(point);
            lastP = point;
            // Stays true until a batch of stamps is drawn. If the touch ends first, it was a tap
            // or too short a stroke, and a single stamp is drawn in its place.
            noTracking = true;
            break;
        case TouchPhase::Moved:
            // Began leaves isFocused false, so the first move claims the focus again. The same
            // happens after clearData in mid-stroke, when the stroke goes on from the current
            // point.
            if (!isFocused) {
                isFocused = true;
                touches().setFocus(*this, event.id);
            }
            if (!lastP) lastP = point;
            addPoint(point);
            drawPoints();
            break;
        default:
            // Handles every phase other than Began and Moved. The tap stamp and the clearing come
            // before onDrawRelease, so a subclass's hook finds no stroke points left.
            if (noTracking) drawMeshElement(point);
            points.clear();
            smoothPoints.clear();
            lastP.reset();
            connectingLine = false;
            onDrawRelease(point);
            touches().releaseFocus(*this);
            isFocused = false;
            break;
    }
    return true;
}

void BaseCanvas::setMode(const std::string& name) {
    mode = name;
    brush.setMode(name);
}

// Also the point from which a canvas made without a brush takes touches. The canvas's own mode
// isn't changed; the new brush brings its blend with it.
void BaseCanvas::setBrush(const BaseBrush& newBrush) {
    brush = newBrush;
    listen();
}

// Abandons the current stroke and gives up the focus, but leaves what is already painted.
void BaseCanvas::clearData() {
    points.clear();
    smoothPoints.clear();
    lastP.reset();
    connectingLine = false;
    touches().releaseFocus(*this);
    isFocused = false;
}

// Goes through paint like a stamp, so clearing also marks the canvas dirty. The rect is opaque
// white because the erase blend removes by alpha.
void BaseCanvas::clear() {
    const Vec2 centre = localToContent();
    auto& eraser = engine().stage().add<RectShape>(size_, Color{1, 1, 1, 1});
    eraser.setBlendMode(ERASE_BLEND);
    eraser.setPosition(centre);
    paint(eraser, centre);
}

void BaseCanvas::drawPoints() {
    const auto stamps = calculateSmoothLinePoints();
    // A lone stamp isn't drawn yet: it stays in smoothPoints, and the next call puts its new
    // stamps after it.
    if (stamps && stamps->size() >= 2) {
        drawMeshPoints(*stamps);
        smoothPoints.clear();
    }
}

std::optional<std::vector<Vec2>> BaseCanvas::calculateSmoothLinePoints() {
    auto result = calculateSmoothLinePointsDirectly(points, brush, smoothPoints, lastP);
    if (!result) return std::nullopt;
    smoothPoints = result->stamps;
    lastP = result->last;
    // The last two points stay because the next arc starts at their midpoint, just where this one
    // ended. A result implies at least three points, so there are always two to keep.
    points.erase(points.begin(), points.end() - 2);
    return std::move(result->stamps);
}

std::optional<BaseCanvas::Smoothed> BaseCanvas::calculateSmoothLinePointsDirectly(std::span<const Vec2> line,
                                                                                  const BaseBrush& withBrush,
                                                                                  std::vector<Vec2> out,
                                                                                  std::optional<Vec2> last) const {
    if (line.size() < 3) return std::nullopt;
    Vec2 tracker = last.value_or(line.front());
    const double distance = withBrush.getDistance();
    // Samples are taken more finely than stamps when the stamps are close: a distance of 0.4 with
    // a spacing of 1 gives steps of 0.3, while a distance of 5 gives steps of 1.
    const double step = distance < spacing ? 0.75 * distance : spacing;
    for (std::size_t i = 2; i < line.size(); ++i) {
        const Vec2 p0 = line[i - 2], p1 = line[i - 1], p2 = line[i];
        // Each arc runs from midpoint to midpoint with the middle point as its control. For (0,0),
        // (10,0), (10,10) it goes from (5,0) to (10,5) and passes (8.75,1.25) at t = 0.5.
        const Vec2 m1 = (p0 + p1) * 0.5, m2 = (p1 + p2) * 0.5;
        const int k = canvas_utility::stepsAlong(m1.distanceTo(m2), step);
        double t = 0;
        // Stops short of t = 1, since the next arc samples that midpoint as its own start. With k
        // = 4, t is 0, 0.25, 0.5 and 0.75.
        for (int sample = 0; sample < k; ++sample, t += 1.0 / k) {
            const Vec2 q = m1 * ((1 - t) * (1 - t)) + p1 * (2 * t * (1 - t)) + m2 * (t * t);
            // Measured straight from the last stamp, not along the curve. The tracker moves only
            // when a stamp is placed, so the remainder carries over into the next arc and, through
            // lastP, into the next batch.
            if (tracker.distanceTo(q) >= distance) {
                out.push_back(q);
                tracker = q;
            }
        }
    }
    return Smoothed{std::move(out), tracker};
}

Mesh& BaseCanvas::stampMesh(std::span<const Vec2> stamps, const BaseBrush& withBrush, Group* group) {
    return *canvas_utility::createMeshFromPoints(stamps, withBrush, group ? *group : engine().stage());
}

void BaseCanvas::drawMeshPoints(std::span<const Vec2> stamps) {
    if (stamps.empty()) return;
    for (const Vec2 stamp : stamps) {
        // Tells touch that the stroke has left a mark, so its end adds no tap stamp.
        noTracking = false;
        onDraw(stamp);
    }
    Mesh& mesh = stampMesh(stamps, brush, nullptr);
    paint(mesh, mesh.vertexOffset());
}

Mesh* BaseCanvas::drawPointsDirectly(std::span<const Vec2> line, const BaseBrush& withBrush, Group* group) {
    const auto smoothed = calculateSmoothLinePointsDirectly(line, withBrush);
    if (!smoothed || smoothed->stamps.empty()) return nullptr;
    return drawMeshPointsDirectly(smoothed->stamps, &withBrush, group);
}

Mesh* BaseCanvas::drawMeshPointsDirectly(std::span<const Vec2> stamps, const BaseBrush* withBrush, Group* group) {
    if (stamps.empty()) return nullptr;
    Mesh& mesh = stampMesh(stamps, withBrush ? *withBrush : brush, group);
    // With a group the mesh is only built there, and the surface and its dirty flag stay
    // untouched.
    if (!group) paint(mesh, mesh.vertexOffset());
    return &mesh;
}

Mesh& BaseCanvas::cloneMesh(const Mesh& source, Group& group, const BaseBrush* withBrush) const {
    const BaseBrush& use = withBrush ? *withBrush : brush;
    MeshData data;
    // Whole quads only: a source of 10 vertices yields 8.
    const int count = source.numVertices() / 4 * 4;
    for (int i = 0; i < count; ++i) {
        data.vertices.push_back(source.vertex(i));
        data.uvs.push_back(source.uv(i));
    }
    for (int first = 0; first < count; first += 4) {
        // Two triangles to a quad that share its middle corners: the second quad gives 4, 5, 6 and
        // 5, 6, 7. The source must list its corners in that order.
        data.indices.insert(data.indices.end(), {first, first + 1, first + 2, first + 1, first + 2, first + 3});
    }
    auto& mesh = group.add<Mesh>(std::move(data));
    mesh.setPosition(mesh.vertexOffset());
    if (use.alphaChange) mesh.setAlpha(use.alphaValue);
    // With several tip pictures this picks anew, so the copy may show another picture than its
    // source.
    use.apply(mesh);
    return mesh;
}

void BaseCanvas::drawMeshElement(Vec2 point) {
    BaseBrush single = brush;
    // One point has no direction to follow. The change is made on a copy, so the brush keeps its
    // setting for the next stroke.
    single.trackDirection = false;
    Mesh& mesh = stampMesh(std::span(&point, 1), single, nullptr);
    paint(mesh, mesh.vertexOffset());
}

void BaseCanvas::drawMeshLines(std::span<const Vec2> line) {
    if (line.empty()) return;
    const double h = brush.size / 2;
    // The feather lies outside the half width and is never wider than it: a size of 30 gives 15
    // plus 3, a size of 4 gives 2 plus 2.
    const double o = std::min(overDraw, h);
    MeshData data;
    const auto corner = [&data](Vec2 point, double uv) {
        data.vertices.push_back(point);
        data.uvs.push_back({uv, uv});
        return static_cast<int>(data.vertices.size()) - 1;
    };
    Vec2 prev = line.front();
    bool madeOne = false;
    for (std::size_t i = 1; i < line.size(); ++i) {
        const Vec2 cur = line[i];
        onDraw(cur);
        // Such a step has no usable direction for the normal. prev stays put, so tiny steps add up
        // until they count, though onDraw has already been told of the point.
        if (std::abs(cur.x - prev.x) < 0.0001 && std::abs(cur.y - prev.y) < 0.0001) continue;
        const Vec2 d = cur - prev;
        const Vec2 n = Vec2{-d.y, d.x}.normalized();
        // A joined segment starts from the previous one's end corners, so no gap opens at a bend.
        // connectingLine extends this to the next call, until the touch ends or clearData runs.
        const bool joins = connectingLine || madeOne;
        Vec2 a = joins ? prevC : prev + n * h, b = joins ? prevD : prev - n * h;
        // From (0,0) to (10,0) with a size of 30 the normal is (0,1): the solid band ends at y =
        // 15 and -15, and the feather at 18 and -18.
        const Vec2 c = cur + n * h, dd = cur - n * h;
        Vec2 g = joins ? prevG : a + n * o, iv = joins ? prevI : b - n * o;
        const Vec2 hh = c + n * o, j = dd - n * o;
        prevC = c;
        prevD = dd;
        prevG = hh;
        prevI = j;
        const int A = corner(a, solid), B = corner(b, solid), C = corner(c, solid), D = corner(dd, solid);
        const int G = corner(g, zero), H = corner(hh, zero), I = corner(iv, zero), J = corner(j, zero);
        // Six triangles: two for the solid band, then two for the feather on either side.
        data.indices.insert(data.indices.end(), {A, B, C, B, C, D, G, A, H, A, H, C, B, I, D, I, D, J});
        madeOne = true;
        prev = cur;
    }
    if (!madeOne) return;
    connectingLine = true;
    auto& mesh = engine().stage().add<Mesh>(std::move(data));
    mesh.setPosition(mesh.vertexOffset());
    fillWithImagePaint(mesh, brush.defaultFill.filename);
    mesh.setFillColor(brush.color);
    paint(mesh, mesh.vertexOffset());
}

std::vector<Vec2> BaseCanvas::linearInterpolation(std::span<const Vec2> line, double step) {
    return canvas_utility::linearInterpolation(line, step);
}

std::optional<std::vector<Vec2>> BaseCanvas::calculateLinearPoints() const {
    if (points.size() < 2) return std::nullopt;
    return linearInterpolation(points, 1);
}

void BaseCanvas::drawArrow(Vec2 point) {
    if (points.size() < 2) return;
    const Vec2 v = points.back() - points[points.size() - 2];
    auto& arrow = images().newImageRect(engine().stage(), appConfig().game.roadAssetsDir + "arrow.png");
    arrow.setFillColor({1, 0, 0, 1});
    // Two equal points give no angle, so the arrow stays unturned.
    arrow.setRotation(v == Vec2{} ? 0 : v.angleDegrees());
    arrow.setPosition(point);
    paint(arrow, point);
}

void BaseCanvas::drawDebugDot(Vec2 point) {
    auto& dot = engine().stage().add<CircleShape>(8);
    dot.setFillColor({1, 0, 0, 1});
    dot.setPosition(point);
    paint(dot, point);
}

}  // namespace dz
