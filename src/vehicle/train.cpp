// Building a vehicle, placing it and taking it apart. See also train_driving.cpp and train_equipment.cpp.
#include "vehicle/train.h"

#include <algorithm>

#include "bricks/storage/vehicle_pictures.h"
#include "config/layout.h"
#include "engine/display/rect_shape.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "foundation/display/display_ext.h"
#include "level/context/level_context.h"
#include "vehicle/bloom.h"
#include "vehicle/building/carriage_bodies.h"
#include "vehicle/building/measuring.h"
#include "vehicle/train_machine.h"
#include "vehicle/visible_bounds.h"

namespace dz {
namespace {

constexpr double PARTICLE_SCALE = 0.45;
constexpr double FOCUS_MARKER_SIDE = 16;
constexpr double REFERENCE_WHEEL_DIAMETER = 150;

/// Where a child of the vehicle stood when the vehicle was first placed.
struct BuiltPosition {
    Vec2 position;
};

}  // namespace

// Builds the train on the stage and moves it into `parent` only when it is complete. If no preview
// can be made, the train is removed again and the result is null.
Train* Train::create(Group& parent, LevelContext& ctx, TrainSource source, std::optional<NpcTraits> npc) {
    Train& train = stage().add<Train>(ctx, npc ? npc->sndMgr : nullptr);
    // Only a vehicle without NPC traits becomes the level's car, and only while there is none.
    if (!npc && !ctx.car) ctx.car = train;
    TrainPreview* preview = TrainPreview::create(train, ctx, std::move(source));
    if (!preview) {
        train.removeSelf();
        return nullptr;
    }
    train.takeOver(*preview);
    parent.insert(train);
    return &train;
}

Train::Train(LevelContext& ctx, std::shared_ptr<GameSoundManager> ownSounds)
    : ctx_(ctx), ownSounds_(std::move(ownSounds)), particleParent_(add<Group>()) {
    setName("train");
    particleParent_->setScale(PARTICLE_SCALE);
}

void Train::takeOver(TrainPreview& preview) {
    preview_ = preview;
    isFlipX_ = preview.source().scale.x < 0;
    // Measured before any child moves; taking the centre off each child then puts the vehicle's
    // middle at the train's origin.
    const Rect bounds = boundsWithin(preview, *this);
    // `insert` takes each child out of the preview, so the loop runs over handles instead of the
    // live children.
    for (const auto& child : preview.childHandles()) {
        insert(*child);
        child->translate(-bounds.center());
    }
    takeOverCarriages(preview.carriages(), bounds.size());
    coupleCarriages();
}

// The carriages must already be centred and in the train, as `createFocusPoint` measures from x 0
// in the train's space.
void Train::takeOverCarriages(std::vector<Handle<Carriage>> carriages, Vec2 size) {
    require(!carriages.empty(), "a vehicle needs a carriage");
    carriages_ = std::move(carriages);
    bodySize_ = size;
    for (const auto& carriage : carriages_) {
        attachments_.insert(attachments_.end(), carriage->attachments.begin(), carriage->attachments.end());
    }
    createFocusPoint();
}

/// The chains of a train lie between neighbouring carriages, the first behind the head.
void Train::coupleCarriages() {
    const auto& chains = preview_->chains();
    // Three carriages need two chains. With any other number no coupling is recorded at all.
    if (chains.size() + 1 != carriages_.size()) return;
    for (size_t index = 0; index < chains.size(); ++index) {
        DisplayObject& chain = *chains[index];
        // Half the drawn width, with its sign: 40 wide at a scale of 0.5 gives 10, and a mirrored
        // chain gives -10, which swaps the ends. Hence the `abs` in `length`.
        const Vec2 half{chain.width() * chain.xScale() / 2, 0};
        const Carriage &front = *carriages_[index], &back = *carriages_[index + 1];
        couplings_.push_back({.chain = chain,
                              .front = carriages_[index],
                              .back = carriages_[index + 1],
                              .frontEnd = front.contentToLocal(chain.parent()->localToContent(chain.position() + half)),
                              .backEnd = back.contentToLocal(chain.parent()->localToContent(chain.position() - half)),
                              .length = std::abs(2 * half.x),
                              .scale = chain.scaleXY()});
    }
}

void Train::forgetCarriages() {
    for (const auto& child : childHandles()) {
        // The particle layer is made in the constructor and not by `takeOver`, so it has to
        // survive a change of carriages.
        if (child.get() != particleParent_.get()) child->removeSelf();
    }
    carriages_.clear();
    couplings_.clear();
    attachments_.clear();
    chassis_.clear();
    wheels_.clear();
    members_.clear();
    motors_.clear();
    contactListeners_.clear();
    groundContacts_.clear();
    // `initPhysics` adds to this sum, so without the reset the next carriages would start from the
    // old mass.
    initMass_ = 0;
    focusObject_ = {};
    bloomLeaves_.clear();
}

/// The camera follows a point low in the middle of the vehicle, which rides on the carriage nearest to it.
void Train::createFocusPoint() {
    // Nearest to x 0, the vehicle's middle; of two equally near, the first is taken.
    Carriage& carriage = *std::ranges::min(carriages_, {}, [](const auto& each) { return std::abs(each->x()); });
    const Rect box = boundsWithin(carriage, *this);
    const double inset = FOCUS_MARKER_SIDE / 2;
    // If the middle lies off the carriage, as in a gap between two, the marker goes just inside
    // the carriage's edge of lower x: at x 100 and 120 wide, 100 - 60 + 8 = 48.
    const double x = std::abs(carriage.x()) > box.width() / 2 ? carriage.x() - box.width() / 2 + inset : 0;

    auto& marker = carriage.add<RectShape>(Vec2{FOCUS_MARKER_SIDE, FOCUS_MARKER_SIDE}, Color{0, 1, 0, 0.8});
    // The spot is worked out in the train's space, but the marker is a child of the carriage, so
    // it goes through content coordinates.
    marker.setPosition(carriage.contentToLocal(localToContent({x, box.yMax - inset})));
    marker.setVisible(false);
    focusObject_ = marker;
}

// The order matters: machines are handed the body that `initPhysics` makes, and the collision
// listener needs the wheels that it collects.
void Train::start(const CollisionFilter& filter) {
    initPhysics(filter);
    addMachines(filter);
    initCollisionListener();
    handleAllAnimations(true);
    isStart_ = true;
}

void Train::initPhysics(const CollisionFilter& filter) {
    physicFilter_ = filter;
    for (const auto& carriage : carriages_) initCarriagePhysics(*carriage);
    // Gathers everything that has been given a body, so that the mass can be summed here and
    // `clearPhysics` can remove them all in one pass.
    members_.assign(carriages_.begin(), carriages_.end());
    members_.insert(members_.end(), wheels_.begin(), wheels_.end());
    members_.insert(members_.end(), chassis_.begin(), chassis_.end());
    for (const auto& member : members_) initMass_ += member->body()->mass();
}

void Train::initCarriagePhysics(Carriage& carriage) {
    // One box serves both the carriage's body and its chassis, which keeps the two aligned.
    const Rect chassisBox = genChassisBox(carriage);
    createBodyPhysics(carriage, chassisBox, physicFilter_);
    chassis_.emplace_back(createChassis(carriage, chassisBox, physicFilter_));
    for (const auto& wheel : carriage.wheels) {
        wheels_.push_back(wheel);
        // The ratio falls as the diameter grows: a wheel half as large gets twice the ratio.
        motors_.push_back({.wheel = wheel,
                           .joint = createWheelPhysics(carriage, *wheel, physicFilter_),
                           .revSpeedRatio = ppi(REFERENCE_WHEEL_DIAMETER) / wheelDiameter(*wheel)});
    }
}

void Train::addMachines(const CollisionFilter& filter) {
    for (TrainMachine* machine : machines()) {
        machine->addToCar(*this, getBody(), filter);
        // The last machine that names a speed wins; one that names none leaves the value as it
        // was.
        maxAngularSpeed_ = machine->getMaxCarMoveSpeed().value_or(maxAngularSpeed_);
    }
    for (const auto& carriage : carriages_) {
        // Done after the machines have been added, so that the front body ends up above whatever
        // they put into the carriage.
        if (carriage->frontBody) carriage->frontBody->toFront();
    }
}

void Train::initCollisionListener() {
    // Dropping the old counts and listeners lets this run again without handling a collision
    // twice.
    groundContacts_.clear();
    contactListeners_.clear();
    const auto listenTo = [this](DisplayObject& part) {
        contactListeners_.emplace_back(collisionsOf(part).collision.connect(*this, [this](const CollisionEvent& event) {
            // A hidden object cannot begin a ground contact, but its other phases still go
            // through, so one that is hidden while touching can be counted out. `carCollided_`
            // passes on both kinds.
            if (event.phase != CollisionPhase::Began || event.other.isVisible()) groundContacts_.count(event);
            carCollided_.emit(event);
        }));
    };
    for (const auto& carriage : carriages_) listenTo(*carriage);
    for (const auto& wheel : wheels_) listenTo(*wheel);
}

void Train::clearPhysics() {
    isStart_ = false;
    turnTimer_.cancel();
    stopCheckTimer_.cancel();
    // Machines and particles clear themselves while the vehicle's bodies still exist, before the
    // loop below removes those.
    for (const auto& attachment : attachments_) {
        if (attachment && (attachment->isParticle || attachment->as<TrainMachine>())) attachment->clearSelf();
    }
    // The joints go with the bodies.
    for (const auto& member : members_) {
        if (member) physics().removeBody(*member);
    }
    if (preview_) preview_->removeSelf();
}

DisplayObject& Train::getChassis() const {
    require(!chassis_.empty(), "the vehicle has no physics yet");
    // Takes the last chassis, but at most the third: 1, 2 and 5 entries give the indexes 0, 1 and
    // 2. An empty list would wrap below 0, which the check above rules out.
    return *chassis_[std::min<size_t>(chassis_.size(), 3) - 1];
}

// The first call records where each child stands, and later calls go back there before shifting.
// Repeated placing therefore does not add up, and children that have moved meanwhile return to
// their built positions.
void Train::placeAt(Vec2 point) {
    for (DisplayObject& child : children()) {
        if (const auto* built = child.find<BuiltPosition>()) {
            child.setPosition(built->position);
        } else {
            child.attach<BuiltPosition>(BuiltPosition{child.position()});
        }
    }
    // The point is in the parent's space and the children are in the train's, hence the inverse.
    // The bounds must be read after the reset above, or the shift would start from the old place.
    const Vec2 shift = transform().inverse().value_or(Transform{}).apply(point) - visibleBounds().center();
    for (DisplayObject& child : children()) child.translate(shift);
}

// Unites the boxes of the visible children, without the control tags, in the vehicle's own space.
// The result is an empty box when no child counts.
Rect visibleBoundsOf(const Group& vehicle) {
    std::optional<Rect> bounds;
    for (DisplayObject& child : vehicle.children()) {
        if (!child.isVisible() || child.has<ControlIndicator>()) continue;
        std::optional<Rect> box = child.boundsThrough(child.transform());
        if (const auto* carriage = child.as<Carriage>()) {
            const Transform picture = transformWithin(*carriage->bodyView, vehicle);
            // For a carriage only its body picture counts, less half a stroke on each side at the
            // picture's scale: a stroke of 8 at a scale of 0.5 would take off 2.
            const double margin = VehiclePictures::pngStrokeWidth / 2 * picture.meanScale();
            box = boundsWithin(*carriage->bodyView, vehicle).grown(-margin);
        }
        if (box) bounds = bounds ? bounds->united(*box) : box;
    }
    return bounds.value_or(Rect{});
}

Rect Train::visibleBounds() const {
    return visibleBoundsOf(*this);
}

Rect Train::getContentBoundsWithoutTransparent() const {
    return contentTransform().apply(visibleBounds());
}

void Train::hintBloom() {
    if (!ctx_) return;
    // The list is gathered once and reused until `forgetCarriages` empties it, so leaves that have
    // gone since must be skipped below.
    if (bloomLeaves_.empty()) bloomLeaves_ = getAllChildren(*this);
    for (const auto& leaf : bloomLeaves_) {
        if (leaf) bloom(*leaf, *ctx_);
    }
}

}  // namespace dz
