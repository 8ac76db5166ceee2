/*
 * Turns objects into soft shadows at run time: draw a black silhouette, capture it, blur the
 * capture, then capture or save the blurred result. create(), create2() and saveToFile() share
 * bake() and differ in their waits, their handling of rotation and scale, and their finishing
 * step; makeShadowFromObject() takes the same path for a single object. The steps are spread over
 * two timers, so no shadow exists yet when these functions return. Objects may go in the meantime,
 * so the later steps hold handles and test them before use.
 */
#include "graphics/shadows/baked_shadows.h"

#include <fmt/format.h>
#include <cmath>

#include "config/layout.h"
#include "config/platform.h"
#include "engine/display/container.h"
#include "engine/display/rect_shape.h"
#include "engine/engine.h"
#include "engine/render/effect.h"
#include "engine/render/renderer.h"
#include "engine/time/timers.h"
#include "foundation/display/paints.h"
#include "foundation/display/world.h"
#include "foundation/log.h"
#include "foundation/storage/file_util.h"

namespace dz::baked_shadows {
namespace {

// Added once to width and height, not per side: a part of 200 by 100 at scale 1 gets a container
// of 250 by 150. The blur needs this room to fade out before the edge.
constexpr double CONTAINER_MARGIN = 50;
constexpr std::string_view FOLDER = "shadows";

// The first runs from building the silhouette to its capture, the second from setting the blur to
// the finishing step.
struct Waits {
    Millis first;
    Millis second;
};

struct Blur {
    double width, height, sigmaX, sigmaY;
};

// The blur sizes follow the resolution but the sigmas do not: at factor 0.5 a shadowWidth of 20
// becomes 10 and sigmax stays as given.
Blur blurOf(const Options& options) {
    const double factor = resolutionFactor();
    return {options.shadowWidth * factor, options.shadowHeight * factor, options.sigmax, options.sigmay};
}

void blur(RectShape& shape, const Blur& values) {
    if (Effect* effect = shape.setEffect(EffectLibrary::BLUR_GAUSSIAN)) {
        // The prefixes address the Gaussian's two directions, so width and height can blur by
        // different amounts.
        effect->set("horizontal.blurSize", values.width).set("horizontal.sigma", values.sigmaX);
        effect->set("vertical.blurSize", values.height).set("vertical.sigma", values.sigmaY);
    }
}

/// A picture of what the object shows now, as large as it is on the stage; null when nothing can be captured.
RectShape* captureOf(Group& parent, const DisplayObject& object, std::optional<double> pixelsPerUnit = {}) {
    const std::optional<Bitmap> pixels = renderer().capture(object, {.pixelsPerUnit = pixelsPerUnit});
    if (!pixels) return nullptr;
    // Sized by the object's content size instead of the bitmap's pixels, so the capture resolution
    // does not change how large it appears.
    return &parent.add<RectShape>(Texture::fromBitmap(*pixels), object.contentSize());
}

/// The part's picture as a black silhouette, in a clipping container a little larger than it.
Container& silhouette(Group& parent, const DisplayObject& part, const std::string& dir, double alpha, double scale) {
    auto& container = parent.add<Container>(part.size() * scale + Vec2{CONTAINER_MARGIN, CONTAINER_MARGIN});
    auto& image = container.add<RectShape>(part.size() * scale);
    // dir has to end with its separator, as the name is appended directly. Without a picture the
    // image stays a plain rectangle, and so does the shadow.
    if (TextureRef picture = loadPaint({dir + part.name() + ".png"})) image.setFill(std::move(picture));
    // Black tints away the picture's colours and leaves its transparency, which gives the outline.
    image.setFillColor({0, 0, 0, alpha});
    return container;
}

// A shadow that lies inside a turned part needs its offset turned back. With the part at 90
// degrees, the offset {10, 0} turned by -90 is {0, -10}, which the part's own rotation brings back
// to {10, 0}.
Vec2 turned(Vec2 offset, double degrees) {
    const double a = degrees * M_PI / 180;
    return {offset.x * std::cos(a) - offset.y * std::sin(a), offset.x * std::sin(a) + offset.y * std::cos(a)};
}

// With no settings function, no part is hidden.
bool isHidden(const Settings& settings, const DisplayObject& part) {
    return settings && settings(part.name(), "hide", "1");
}

using Finish = std::function<void(DisplayObject& part, RectShape& blurred)>;

/// Silhouette, capture and blur, then `finish` with the blurred picture.
void bake(Group& parent, Group& layout, const Settings& settings, const std::string& dir, const Options& options,
          Waits waits, bool turns, const Finish& finish) {
    // The x scale stands for both directions, so this relies on the layout being scaled evenly.
    const double scale = turns ? display::getWorldScale(layout).x : 1;
    for (DisplayObject& part : layout.children()) {
        if (isHidden(settings, part)) continue;
        Container& container = silhouette(parent, part, dir, options.shadowAlpha, scale);
        if (turns) container.setRotation(part.rotation());
        container.setPosition(part.position() + layout.position());
        Handle<DisplayObject> partHandle = &part;
        Handle<Container> holder = &container;
        // Worked out now and captured by value, because options is a reference that may be gone
        // when the timer fires.
        const Blur values = blurOf(options);
        timers().after(parent, waits.first, [&parent, partHandle, holder, values, waits, finish] {
            if (!holder) return;
            RectShape* capture = captureOf(parent, *holder);
            // Read before the container is removed. The removal comes before the null check, so
            // the container goes even when the capture fails.
            const Vec2 where = holder->position();
            holder->removeSelf();
            if (!capture) return;
            capture->setPosition(where);
            blur(*capture, values);
            Handle<RectShape> blurred = capture;
            timers().after(parent, waits.second, [partHandle, blurred, finish] {
                if (blurred && partHandle) finish(*partHandle, *blurred);
            });
        });
    }
}

}  // namespace

double resolutionFactor() {
    // An empty image suffix means full size; any other suffix gives one half.
    return pf().imageSuffix().empty() ? 1 : 0.5;
}

// Each shadow ends up as a child of its part, so it moves with it. A part that is not a group gets
// none.
void create(Group& parent, Group& layout, const Settings& settings, const std::string& dir, const Options& options) {
    const Vec2 offset{options.offsetx, options.offsety};
    bake(parent, layout, settings, dir, options, {200ms, 200ms}, false,
         [offset](DisplayObject& part, RectShape& blurred) {
             Group* inside = part.asGroup();
             RectShape* shadow = inside ? captureOf(*inside, blurred) : nullptr;
             // Comes after the second capture, which reads this picture, and runs whether or not
             // that capture worked.
             blurred.removeSelf();
             if (!shadow) return;
             shadow->setPosition(turned(offset, -part.rotation()));
             shadow->toBack();
         });
}

void create2(Group& parent, Group& layout, const Settings& settings, const std::string& dir, const Options& options) {
    const Vec2 offset{options.offsetx, options.offsety};
    // Taken once at the call, so a later change of the layout's scale is not followed.
    const double scale = display::getWorldScale(layout).x;
    bake(parent, layout, settings, dir, options, {150ms, 150ms}, true,
         [offset, scale](DisplayObject& part, RectShape& blurred) {
             Group* inside = part.asGroup();
             RectShape* shadow = inside ? captureOf(*inside, blurred) : nullptr;
             blurred.removeSelf();
             if (!shadow) return;
             // Rotation and scale cancel what the shadow inherits from its part and layout. At
             // world scale 2 a part 100 wide has a container of 250, which shows as 125 in the
             // part's units.
             shadow->setRotation(-part.rotation());
             shadow->setScale(1 / scale);
             shadow->setPosition(turned(offset, -part.rotation()));
             shadow->toBack();
         });
}

// Stops before building anything if the folder cannot be made. Parts that share a name write to
// the same file.
void saveToFile(Group& parent, Group& layout, const Settings& settings, const std::string& dir,
                const Options& options) {
    const std::string folder = fmt::format("{}/{}", FOLDER, layout.name());
    // On a fresh install neither folder is there yet.
    if (!file_util::makeDirP(folder)) {
        logger().error("cannot make the folder " + folder);
        return;
    }
    // Copied out of options so that the callback outlives this call.
    const auto callBack = options.callBack;
    bake(parent, layout, settings, dir, options, {100ms, 100ms}, false,
         [folder, callBack](DisplayObject& part, RectShape& blurred) {
             const std::string file = fmt::format("{}/{}.png", folder, part.name());
             // One pixel per unit ties the file's size to the content size instead of the screen's
             // resolution.
             const bool saved = renderer().save(blurred, file_util::pathForFile(file), {.pixelsPerUnit = 1});
             blurred.removeSelf();
             if (!saved) {
                 logger().error("cannot save the shadow " + file);
                 return;
             }
             // Runs once for each part that was saved; a failed part is logged and the others
             // carry on.
             if (callBack) callBack(part.name());
         });
}

// Uses the object up: it leaves its parent for a temporary container and is not put back, and its
// shadow takes its place at the back of that parent. An object without a parent is left untouched.
void makeShadowFromObject(DisplayObject& object) {
    constexpr double ALPHA = 0.5, BLUR_SIZE = 15, SIGMA = 140, MARGIN = 30;
    Group* home = object.parent();
    if (!home) return;
    // Other kinds of object, such as groups, keep their own colours in the capture.
    if (auto* shape = dynamic_cast<Shape*>(&object)) shape->setFillColor({0, 0, 0, ALPHA});
    Group& stage = engine().stage();
    const Vec2 size = object.contentSize() + Vec2{MARGIN, MARGIN};
    auto& container = stage.add<Container>(size);
    // Cleared so that the object is captured upright and unscaled, whatever its placement was.
    object.setPosition({});
    object.setRotation(0);
    object.setScale(1);
    container.insert(object);
    container.setPosition(layout().center());
    container.toBack();
    Handle<Group> homeHandle = home;
    Handle<Container> holder = &container;
    timers().after(stage, 200ms, [homeHandle, holder, size] {
        if (!holder) return;
        Group& stage = engine().stage();
        RectShape* capture = captureOf(stage, *holder, 1);
        const Vec2 where = holder->position();
        holder->removeSelf();
        if (!capture) return;
        capture->setPosition(where);
        blur(*capture, {BLUR_SIZE, BLUR_SIZE, SIGMA, SIGMA});
        capture->toBack();
        Handle<RectShape> blurred = capture;
        timers().after(stage, 200ms, [homeHandle, blurred, size] {
            if (!blurred) return;
            // If the old parent has gone, no shadow is made, but the blurred picture is still
            // taken off the stage.
            RectShape* shadow = homeHandle ? captureOf(*homeHandle, *blurred, 1) : nullptr;
            blurred->removeSelf();
            if (!shadow) return;
            shadow->toBack();
            shadow->setSize(size);
        });
    });
}

}  // namespace dz::baked_shadows
