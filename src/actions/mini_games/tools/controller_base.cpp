/*
 * Loads an interface level, links its objects to the mini-game's targets by `ext_id`, and passes
 * the child's presses on as player triggers. `onCreate` does the linking, calling `initControl`
 * for each object that drives something, then places the controller and leaves it hidden until
 * `show`. Components given to `keepComponent` are the ones that `disableAll` and `enableAll`
 * reach. Handles are tested at each use, because a trigger may remove the very objects that are
 * being walked through.
 */
#include "actions/mini_games/tools/controller_base.h"

#include "actions/mini_games/control.h"
#include "config/layout.h"
#include "engine/core/error.h"
#include "foundation/storage/assets_manager.h"
#include "foundation/time/entrances.h"
#include "level/context/level_context.h"
#include "level/context/object_fields.h"
#include "level/godot/godot_loader.h"
#include "level/level_object.h"
#include "level/trigger/parser.h"
#include "ui/components/button.h"

namespace dz {
namespace {

constexpr double SHOWN_SHARE = .65;
constexpr double HIDDEN_SHARE = .85;
constexpr Millis SLIDE_TIME = 300ms;
constexpr Millis SETTLE = 50ms;

}  // namespace

ControllerBase::ControllerBase(Control& game, std::vector<Handle<DisplayObject>> targets, std::string uiName)
    : game_(game), targets_(std::move(targets)), uiName_(std::move(uiName)) {}

ControllerBase::~ControllerBase() = default;

void ControllerBase::onCreate() {
    const std::string file = fmt::format("assets/levels/export/ui/{}.json", uiName_);
    // Both checks come before anything is made, so a wrong name in the level data stops with a
    // message that says where.
    require(!uiName_.empty(), "mini-game of {}: its controller has no interface level", game_.where());
    require(assets().exists(file), "mini-game of {}: there is no interface level ui/{}", game_.where(), uiName_);

    context_ = game_.ctx().newSubLevel();
    loader_ = std::make_unique<GodotLoader>(*this, file);
    loader_->translateSprite();
    context_->parser()->parseAndRegister(loader_->allKestroSprites());

    Group& root = loader_->view();
    // Puts the middle of the interface on the controller's origin: a centre at (120, 40) is moved
    // by (-120, -40). The `initPosition` methods count on this when they place the controller by
    // its middle.
    root.translate(-contentToLocal(root.contentBounds().center()));

    for (const Handle<DisplayObject>& handle : loader_->allKestroSprites()) {
        const std::string id = extIdOf(*handle);
        // Objects without an `ext_id` are only to be looked at.
        if (id.empty()) continue;
        std::vector<Handle<DisplayObject>> slaves;
        for (const Handle<DisplayObject>& target : targets_) {
            if (target && extIdOf(*target) == id) slaves.push_back(target);
        }
        // Attached even when empty, but only an object that drives something gets an `initControl`
        // call.
        handle->ensure<ControllerSlaves>().objects = slaves;
        if (!slaves.empty()) initControl(*handle, slaves);
    }
    // Needs the loaded interface, since the position is worked out from its size.
    initPosition();
    setVisible(false);
}

void ControllerBase::initControl(DisplayObject& handle, const std::vector<Handle<DisplayObject>>& slaves) {
    forwardButtons(handle, slaves);
}

void ControllerBase::forwardButtons(DisplayObject& handle, const std::vector<Handle<DisplayObject>>& slaves) {
    Button* button = component::get<Button>(handle);
    if (!button) return;
    button->onPress.connect(*this, [this, slaves](const TouchEvent&) {
        for (const Handle<DisplayObject>& slave : slaves) {
            if (!slave) continue;
            game_.playerTrigger(*slave, Trigger::ButtonPress);
            // Tested again, since the press trigger just before may have removed the object.
            if (slave) game_.playerTrigger(*slave, Trigger::PlayerTrigger);
        }
    });
    const auto release = [this, slaves](const TouchEvent&) {
        for (const Handle<DisplayObject>& slave : slaves) {
            if (slave) game_.playerTrigger(*slave, Trigger::ButtonRelease);
        }
    };
    // Both signals lead to the same release triggers.
    button->onRelease.connect(*this, release);
    button->onEnsure.connect(*this, release);
    keepComponent(*button);
}

void ControllerBase::initPosition() {
    const Layout& screen = layout();
    // The middle stands .65 of the size in from the right and bottom edges, which leaves a gap of
    // .15: 30 units for a width of 200.
    setShownPosition({screen.R - SHOWN_SHARE * contentWidth(), screen.B - SHOWN_SHARE * contentHeight()});
}

void ControllerBase::setShownPosition(Vec2 position) {
    setPosition(position);
    // Kept apart from the current position, which `hide` changes, so that `show` knows where to
    // slide back to.
    initPos_ = position;
}

void ControllerBase::show() {
    setVisible(true);
    objectTransIn(*this, {.time = SLIDE_TIME, .x = initPos_.x, .y = initPos_.y, .transMgr = &game_.transMgr});
}

void ControllerBase::hide() {
    objectTransOut(*this,
                   {.time = SLIDE_TIME, .y = layout().B + HIDDEN_SHARE * contentHeight(), .transMgr = &game_.transMgr});
}

void ControllerBase::disableAll() {
    for (const Handle<Component>& component : components_) {
        if (component) component->disable();
    }
}

void ControllerBase::enableAll() {
    for (const Handle<Component>& component : components_) {
        if (component) component->enable();
    }
}

void ControllerBase::clearSelf() {
    // A second call does nothing. Joints go before the objects that they join, and afterwards
    // `uiObject` finds nothing.
    if (!loader_) return;
    if (context_ && context_->parser()) context_->parser()->expire();
    loader_->removeAllJoints();
    loader_->removeSelf();
    loader_.reset();
}

DisplayObject& ControllerBase::uiObject(const std::string& name, std::string_view field) const {
    DisplayObject* found = loader_ ? loader_->spriteWithUniqueName(name) : nullptr;
    require(found, "mini-game of {}: ui/{} has no object {} for its {}", game_.where(), uiName_, name, field);
    return *found;
}

Rect ControllerBase::sliderTrack(DisplayObject& handle) const {
    DisplayObject& region = uiObject(objectField(handle, "slider_region").toText(), "slider_region");
    const Rect bounds = region.contentBounds();
    Group& parent = *region.parent();
    // Both ends are converted by the region's parent, while y is the handle's own, so region and
    // handle must share one coordinate system.
    const double left = parent.contentToLocal({bounds.xMin, bounds.yMin}).x;
    const double right = parent.contentToLocal({bounds.xMax, bounds.yMin}).x;
    return {left, handle.y(), right, handle.y()};
}

void ControllerBase::settle(const DisplayObject& handle, Callback then) {
    // One timer for each handle, so two controls do not put off each other's stop. Reports at 0
    // and 30 ms give a single call at 80 ms.
    Timer& pending = settles_[&handle];
    pending.cancel();
    pending = game_.timerMgr.setTimeout(SETTLE, std::move(then));
}

void ControllerBase::fireOnce(DisplayObject& handle, const std::vector<Handle<DisplayObject>>& slaves) {
    if (std::ranges::find(moved_, handle.handle()) != moved_.end()) return;
    // Noted before the triggers run, so that a move reported from within them does not fire again.
    moved_.push_back(handle.handle());
    for (const Handle<DisplayObject>& slave : slaves) {
        if (slave) game_.playerTrigger(*slave);
    }
}

}  // namespace dz
