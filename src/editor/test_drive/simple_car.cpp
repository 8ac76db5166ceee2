/*
 * Makes a drivable car from a single carriage. buildCarriageGroup() reads a saved vehicle and
 * builds its first carriage into a loose group, and updateCarriage() moves such a group's parts
 * into a SimpleCar and gives them bodies. Only then may start() be called. Later calls to
 * updateCarriage() replace the carriage in the same car.
 */
#include "editor/test_drive/simple_car.h"

#include "engine/physics/physics.h"
#include "foundation/display/world.h"
#include "foundation/log.h"
#include "foundation/storage/data.h"
#include "level/context/level_context.h"
#include "vehicle/building/carriage_builder.h"

namespace dz {
namespace {

// Fixed for the members; the damping that a caller passes to setCarDamping() reaches only the
// wheels.
constexpr double MEMBER_LINEAR_DAMPING = 0.5;

// An empty path stays empty, since a lone slash would point to the root folder.
std::string folderOf(std::string path) {
    if (!path.empty() && path.back() != '/') path += '/';
    return path;
}

}  // namespace

Group* buildCarriageGroup(Group& parent, LevelContext& ctx, const TrainSource& source) {
    const std::string file = folderOf(source.dataDir) + "data.json";
    const auto document = data().loadJsonSafe(file, source.baseDir);
    // A record supplied by the caller wins over the file. A missing file is parsed as empty JSON
    // and ends in the check below.
    const std::optional<TrainRecord> record =
        source.data ? source.data : parseTrainRecord(document.value_or(Json()), file);
    if (!record || record->carriages.empty()) {
        logger().error(
            fmt::format("cannot build a carriage of {}: its data.json is missing or damaged", source.dataDir));
        return nullptr;
    }
    const TrainRecord::CarriageEntry& entry = record->carriages.front();
    Group& group = parent.add<Group>();
    try {
        // The carriage's own folder, if its entry names one, replaces the vehicle's.
        CarriageBuilder builder(group, ctx, source, folderOf(entry.dataDir.value_or(source.dataDir)) + entry.name);
        Carriage& carriage = builder.create();
        carriage.setScaleXY(entry.local.scale * source.scale);
        builder.spreadOut();
    } catch (const Error& error) {
        logger().error(fmt::format("cannot build a carriage of {}: {}", source.dataDir, error.what()));
        // The half-built group goes too, so a failure leaves nothing behind in the parent.
        group.removeSelf();
        return nullptr;
    }
    return &group;
}

SimpleCar& SimpleCar::create(Group& parent, LevelContext& ctx) {
    return parent.add<SimpleCar>(ctx);
}

SimpleCar::SimpleCar(LevelContext& ctx) : Train(ctx, nullptr) {
    setName("simple_car");
    ctx.car = *this;
}

void SimpleCar::updateCarriage(Group& carriageGroup, const BodyShapes& mesh, double meshScale) {
    // A former carriage is cleared before the new group is looked at, so it is lost even if the
    // check below throws.
    if (!members().empty() || !getWheels().empty()) {
        clearPhysics();
        forgetCarriages();
    }
    std::vector<Handle<Carriage>> carriages;
    for (DisplayObject& child : carriageGroup.children()) {
        if (auto* carriage = child.as<Carriage>()) carriages.emplace_back(*carriage);
    }
    require(carriages.size() == 1, "a simple car takes one carriage, not {}", carriages.size());

    // A copy, so that the caller's mesh serves again unchanged.
    Carriage& carriage = *carriages.front();
    carriage.bodyShapes.reset();
    // Fewer than three vertices enclose no area, so the shapes stay empty and the plain outline is
    // used. With a meshScale of 2, a vertex (10, 20) becomes (20, 40).
    if (mesh.vertices.size() >= 3) {
        BodyShapes scaled = mesh;
        for (Vec2& vertex : scaled.vertices) vertex = vertex * meshScale;
        carriage.bodyShapes = std::move(scaled);
    }

    // Below the carriage's parts, which come in after it.
    particleParent().toFront();
    // Walks a list of handles, because each move takes a child out of the group.
    for (const auto& child : carriageGroup.childHandles()) display::changeParent(*child, *this);
    carriageGroup.removeSelf();

    takeOverCarriages(std::move(carriages), localBounds().value_or(Rect{}).size());
    initPhysics();
    addMachines();
}

// The filter is ignored, as the bodies already exist.
void SimpleCar::start(const CollisionFilter&) {
    require(!members().empty(), "a simple car needs a carriage before it starts");
    initCollisionListener();
    setStarted(true);
}

void SimpleCar::stop() {
    setStarted(false);
    stopImmediately();
    setPower(false);
}

void SimpleCar::changeHeadPhysicType(BodyType type, bool) {
    for (const auto& member : members()) {
        if (member && member->body()) member->body()->setType(type);
    }
}

void SimpleCar::setCarDamping(double wheelDamping) {
    for (const auto& member : members()) {
        if (member && member->body()) member->body()->setLinearDamping(MEMBER_LINEAR_DAMPING);
    }
    for (const auto& wheel : getWheels()) {
        if (wheel && wheel->body()) wheel->body()->setAngularDamping(wheelDamping);
    }
}

}  // namespace dz
