/*
 * Draws a tyre between the layers of a baffle brick and lets the brick be dragged and scaled. The
 * layers are taken out of the brick into the page's layer, and the order of those moves decides
 * what covers what. The slider acts on the brick through the baffle handle. createBaffle builds a
 * separate pair of boxes with its own touch handler and a frame hook that ties one to the other.
 */
#include "devtools/graphics/test_baffle.h"

#include "bricks/views/baffle_group.h"
#include "config/asset_paths.h"
#include "config/layout.h"
#include "editor/scaling/scale_slider.h"
#include "engine/display/rect_shape.h"
#include "engine/engine.h"
#include "engine/input/touches.h"
#include "foundation/display/world.h"
#include "graphics/image.h"
#include "ui/components/component.h"
#include "ui/controls/draggable.h"

namespace dz {
namespace {

constexpr const char* KNOB = "/scene/draw/scaleButton.png";
constexpr const char* TRACK = "/scene/draw/scaleButtonBase.png";
constexpr Vec2 BACK_SIZE{300, 300};
constexpr Vec2 FRONT_SIZE{300, 200};
constexpr Color BACK_COLOR{0, 0, 0, 0.95};
constexpr Color FRONT_COLOR{1, 0, 0, 0.5};
constexpr double FRONT_RISE = 50;
constexpr double PAIR_RISE = 500;  // above the screen's centre

}  // namespace

void TestBaffle::init(const std::optional<DevPageOptions>&) {
    const Layout& screen = layout();
    auto& wheel = images().newImageRect(*layer, TYRE);
    wheel.setPosition(screen.center());
    wheel.setName("dev_tyre");
    tyre = wheel;

    auto& brick = layer->add<BaffleGroup>(BAFFLE);
    brick.setPosition(screen.center());
    baffle = brick;
    // The Top layers are held back until the wheel has been raised. The order from the back is
    // then the other layers, the wheel, the Top layers.
    std::vector<BaffleLayer*> inFront;
    brick.each([&](BaffleLayer& part) {
        if (part.orderType() == OrderType::Top) {
            inFront.push_back(&part);
        } else {
            display::changeParent(part, *layer);
        }
    });
    wheel.toFront();
    for (BaffleLayer* part : inFront) display::changeParent(*part, *layer);
    component::add<Draggable>(brick, {});

    auto& scale = layer->add<ScaleSlider>(ScaleSlider::Options{.top = image(KNOB), .bottom = image(TRACK)});
    scale.setPosition({screen.CX, screen.B - scale.contentHeight()});
    scale.setName("dev_baffle_scale");
    // The handler reads the slider member when it runs, so that member, set below, must be in
    // place before the first move. A value of 0.75 gives a scale of 1 + (1.5 - 1) = 1.5.
    scale.onMove.connect(*this, [this] {
        if (!baffle) return;
        baffle->setScale(scaleFor(slider->value()));
        baffle->scaleOutline();
    });
    slider = &scale;
}

void TestBaffle::createBaffle(Group& parent) {
    const Layout& screen = layout();
    auto& back = parent.add<RectShape>(BACK_SIZE, BACK_COLOR);
    back.toBack();
    auto& front = parent.add<RectShape>(FRONT_SIZE, FRONT_COLOR);
    front.setY(-FRONT_RISE);
    const Vec2 place{screen.CX, screen.CY - PAIR_RISE};
    back.translate(place);
    front.translate(place);
    // Both boxes were moved by the same place, so just the rise is left: from a common start the
    // offset is (0, 50).
    const Vec2 offset = back.position() - front.position();

    struct Drag {
        std::optional<TouchId> finger;
        Vec2 point;
    };
    // Shared by the copies of the handler on both boxes, so a drag may begin on either one.
    const auto drag = std::make_shared<Drag>();
    const Handle<RectShape> dragged = front;
    const auto touch = [drag, dragged](const TouchEvent& event) {
        RectShape* box = dragged.get();
        if (!box) return false;
        if (event.phase == TouchPhase::Began) {
            // The focus goes to the front box even when the finger landed on the back one.
            touches().setFocus(*box, event.id);
            drag->finger = event.id;
            drag->point = event.position;
            return true;
        }
        if (drag->finger != event.id) return false;
        if (event.phase == TouchPhase::Moved) {
            Group& within = *box->parent();
            // Both points are converted to the parent's coordinates before subtracting. In a
            // parent scaled by 2, a finger moving 20 units shifts the box by 10 and stays on it.
            const Vec2 step = within.contentToLocal(event.position) - within.contentToLocal(drag->point);
            box->translate(step);
            drag->point = event.position;
            return true;
        }
        // Every phase of the dragging finger other than Began and Moved ends the drag.
        touches().releaseFocus(event.id);
        drag->finger.reset();
        return true;
    };
    back.onTouch(touch);
    front.onTouch(touch);
    // The back box is placed anew each frame, so it follows however the front one is moved, and
    // stays put once that one is gone.
    engine().onFrame(back, [&back, dragged, offset] {
        if (dragged) back.setPosition(dragged->position() + offset);
    });
}

}  // namespace dz
