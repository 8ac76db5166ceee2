/*
 * Draws into surfaces other than the screen. For a canvas, refresh takes the pending request,
 * records it into a DrawList, draws that into the canvas's target and notes which part holds
 * anything; once a frame passes without drawing, settle moves the pixels to a surface that is left
 * alone. For an effect graph, runGraph draws each node into a scratch surface that later nodes can
 * sample, and keeps the last one on the effect for reuse. Copies and graph nodes are drawn with
 * cover, which fills a whole target with one quad.
 */
#include "engine/render/gl/offscreen.h"

#include "engine/display/group.h"
#include "engine/engine.h"
#include "engine/render/canvas.h"
#include "engine/render/gl/gpu.h"
#include "engine/render/gl/pass.h"

namespace dz::gl {
namespace {

Vec2 toVec(PixelSize size) {
    return Vec2(size.width, size.height);
}

DrawList record(Gpu& gpu, const Canvas& canvas, const Canvas::Request& request) {
    const Vec2 pixels = toVec(canvas.pixelSize());
    // A canvas has its origin in the middle. With a size of 200 by 100 and 400 by 200 pixels, the
    // scale is 2 and (0, 0) lands on (200, 100).
    const Transform toPixels = Transform::from(pixels / 2, 0, pixels / canvas.size());
    DrawList draws;
    Pass pass(gpu, draws, canvas.pixelSize());
    if (request.redrawsAll) {
        pass.drawObject(canvas.cache(), {toPixels});
        return draws;
    }
    for (const auto& object : request.additions) {
        // An addition may have gone, or moved to another parent, since it was asked for.
        if (object && object->parent() == &canvas.cache()) {
            // The cache itself is not drawn on this path, so its transform and alpha are handed on
            // here.
            pass.drawObject(*object, {toPixels * canvas.cache().transform(), canvas.cache().alpha()});
        }
    }
    return draws;
}

/// Keeps track of the part that holds anything, so that the rest need not be shown.
void noteCoverage(Picture::Drawing& drawing, const DrawList& draws, PixelSize size, Color background, bool wasCleared) {
    Rect& visible = drawing.coverage.visible;
    // Without a clear the old pixels stay, so the area can only grow.
    if (wasCleared) visible = background.a > 0 ? UNIT_SQUARE : Rect{};
    if (const auto touched = draws.bounds()) {
        const Transform toUv = Transform::from({}, 0, Vec2{1, 1} / toVec(size));
        // Two pixels of margin are added: on a surface 100 wide, a draw from 10 to 20 counts as
        // 0.08 to 0.22.
        const Rect uv = toUv.apply(touched->grown(2)).intersected(UNIT_SQUARE);
        // An empty area is replaced rather than united, so that its position does not stretch the
        // result.
        visible = visible.width() > 0 ? visible.united(uv) : uv;
    }
}

/// The surface to draw the canvas into, which holds its present pixels unless it is about to be cleared.
Surface& targetOf(Gpu& gpu, const Canvas& canvas, Picture::Drawing& drawing, bool clears) {
    if (!drawing.target) {
        drawing.target = std::make_shared<Surface>(gpu, canvas.pixelSize());
        // Additions go on top of what is there, so the settled pixels are copied over first; a
        // target about to be cleared can do without them.
        if (drawing.settled && !clears) {
            DrawList copy;
            cover(copy, canvas.pixelSize(),
                  {.program = &gpu.program(Gpu::Plain::Picture),
                   .samplers = {Sampler(*drawing.settled, {.filter = TextureFilter::Nearest})},
                   .blend = Blend::Replace},
                  {}, WHITE);
            gpu.draw(copy, drawing.target.get(), canvas.pixelSize(), std::nullopt);
        }
    }
    drawing.settled.reset();
    // Keeps settle from moving the pixels again within this frame.
    drawing.drawnInFrame = gpu.frames();
    return *drawing.target;
}

/// Moves the pixels of a canvas that was not drawn into in this frame onto a surface that is never drawn into.
void settle(Gpu& gpu, const Canvas& canvas, Picture::Drawing& drawing) {
    // A canvas that is drawn into in every frame stops here each time, and is spared the copy.
    if (drawing.settled || !drawing.target || drawing.drawnInFrame == gpu.frames()) return;
    drawing.settled = std::make_shared<Surface>(gpu, canvas.pixelSize());
    drawing.settled->copy(*drawing.target);
    drawing.target.reset();
}

}  // namespace

Source refresh(Gpu& gpu, Canvas& canvas) {
    Picture::Drawing& drawing = gpu.pictureOf(canvas).drawing;
    const bool isNew = !drawing.pixels();
    const PixelSize size = canvas.pixelSize();

    // Taking the request first also ends the recursion for a canvas that shows itself.
    if (isNew || canvas.isStale()) {
        Canvas::Request request = canvas.takeRequest();
        // The former value is put back rather than a fixed one, because recording can come through
        // here again for a canvas inside this one.
        const bool wasFleeting = gpu.setFleeting(false);
        const int leftOut = gpu.leftOut();
        DrawList draws = record(gpu, canvas, request);
        gpu.setFleeting(wasFleeting);
        if (gpu.leftOut() > leftOut) {
            // Its pixels last, so it waits for its pictures rather than being drawn without them. A new one shows
            // its background meanwhile.
            canvas.putBack(std::move(request));
            // A canvas that already has pixels goes on showing them.
            if (isNew) {
                const DrawList none;
                gpu.draw(none, &targetOf(gpu, canvas, drawing, true), size, canvas.background());
                noteCoverage(drawing, none, size, canvas.background(), true);
                drawing.background = canvas.background();
            }
            return {drawing.pixels(), UNIT_SQUARE, &drawing.coverage};
        }
        const bool clears = isNew || request.redrawsAll;
        // Layers are invalidated on every frame, whether or not anything in them has moved.
        if (!request.redrawsAll || drawing.draws != draws || drawing.background != canvas.background()) {
            gpu.draw(draws, &targetOf(gpu, canvas, drawing, clears), size,
                     clears ? std::optional(canvas.background()) : std::nullopt);
            noteCoverage(drawing, draws, size, canvas.background(), clears);
            // After additions the list no longer describes all the pixels, so none is kept, and
            // the next full redraw cannot be skipped as unchanged.
            drawing.draws = clears ? std::optional(std::move(draws)) : std::nullopt;
            drawing.background = canvas.background();
        }
    }
    settle(gpu, canvas, drawing);
    return {drawing.pixels(), UNIT_SQUARE, &drawing.coverage};
}

Surface& runGraph(Gpu& gpu, const Effect& graph, const std::array<Sampler, 2>& paints, Pixel colorScale) {
    std::shared_ptr<GraphResult>& result = graph.graphResult();
    // A result is reused only if the paints, values and colour scale are the same and no node read
    // the time.
    if (result && !result->dependsOnTime && result->paints == paints && result->values == graph.values() &&
        result->colorScale == colorScale) {
        return *result->surface;
    }
    result.reset();
    // The paints are held as well as compared, so that no new surface can take the address of an
    // old one and pass for it.
    GraphResult next{.paints = paints,
                     .paintsKeptAlive = {paints[0].surface->shared_from_this(), paints[1].surface->shared_from_this()},
                     .values = graph.values(),
                     .colorScale = colorScale};

    // All nodes draw at the first paint's size.
    const PixelSize size = paints[0].surface->size();
    // Nodes find their inputs by name, and at() throws for a name not yet entered, so a node must
    // be listed after those it reads.
    std::map<std::string_view, Sampler> inputs{{"paint1", paints[0]}, {"paint2", paints[1]}};
    // Holds each node's surface until the loop ends, since next.surface refers only to the latest.
    std::vector<SurfaceRef> outputs;
    std::span<const EffectValue> values = graph.values();
    for (const EffectNode& node : graph.definition().nodes) {
        const EffectDefinition& effect = *effects().find(node.effect);
        const Program& program = gpu.program(effect);
        DrawList draws;
        cover(draws, size,
              {.program = &program,
               .samplers = {inputs.at(node.input1), inputs.at(node.input2)},
               .blend = Blend::Replace,
               .texelSize = Vec2{1, 1} / toVec(size),
               .seconds = toSeconds(engine().now())},
              values.first(effect.parameters.size()), colorScale);
        // The values lie in one row, node after node: if the first takes 2 and the second 3, the
        // second gets numbers 2 to 4.
        values = values.subspan(effect.parameters.size());
        next.surface = outputs.emplace_back(gpu.scratch(size));
        // One node that reads the time is enough to have the whole graph run again at each call.
        next.dependsOnTime |= program.readsTime();
        gpu.draw(draws, next.surface.get(), size, Color{0, 0, 0, 0});
        inputs[node.name] = *next.surface;
    }
    result = std::make_shared<GraphResult>(std::move(next));
    // Needs at least one node to have a surface; Material calls this only for effects that have
    // nodes.
    return *result->surface;
}

void cover(DrawList& draws, PixelSize target, DrawState state, std::span<const EffectValue> values, Pixel color,
           const Transform& toUv) {
    state.clip = Rect::at({}, toVec(target));
    std::array<Vertex, 4> quad;
    for (int i = 0; const Vec2 corner : UNIT_SQUARE.corners()) {
        // Each corner of the unit square gives both a position, scaled to pixels, and a UV.
        quad[i++] = Vertex::at(corner * toVec(target), toUv.apply(corner), color);
    }
    draws.batchFor(state, values, state.clip).addQuad(quad);
}

}  // namespace dz::gl
