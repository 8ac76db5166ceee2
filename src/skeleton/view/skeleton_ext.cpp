/*
 * Keeps display objects in a group in line with a posed skeleton. A redraw walks the draw order,
 * drops the parts whose attachment has changed, has the factory make new ones, and then updates
 * their placement or geometry and their paint. Regions become placed objects, while meshes receive
 * world vertices. The two subclasses send regions down the mesh path as well, with a mesh for each
 * slot or for each run of similar slots.
 */
#include "skeleton/view/skeleton_ext.h"

#include "engine/display/group.h"
#include "engine/display/rect_shape.h"
#include "engine/render/texture_cache.h"

namespace dz {
namespace {

// Two triangles that share the edge from corner 0 to corner 2. The numbers refer to a region's
// corners in the order of its world vertices and UVS.
constexpr std::array QUAD_TRIANGLES{0, 1, 2, 2, 3, 0};

Color operator*(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

/// Where a display object must stand to show a region. Shear is lost.
BonePose placementOf(const RegionAttachment& region, const Bone& bone) {
    // The skeleton's own flip is a reflection, so a picture is the right way round under a reflected bone.
    const double xSign = bone.isMirroredInX() ? -1 : 1, ySign = bone.isReflected() ? xSign : -xSign;
    const double rotation = bone.localToWorldRotation(region.rotation + bone.local.shear.x);
    // A half turn with both scale signs negated shows the same picture, so mirroring only changes
    // how the placement is split up. An unreflected bone gets the signs (1, -1) or, if mirrored,
    // (-1, 1) and 180 degrees more.
    return {.position = bone.localToWorld(region.position),
            .rotation = xSign < 0 ? wrapDegrees(rotation + 180) : rotation,
            .scale = region.scale * bone.worldScale() * Vec2{xSign, ySign}};
}

// Keeps the factor that others have put on the object: shown at 3 where 2 was last set, a new
// scale of 4 gives 6. From a last scale of 0 no factor can be recovered, so the new one is taken
// as it is.
double rescaled(double shown, double last, double now) {
    return last == 0 || shown == last ? now : shown * now / last;
}

}  // namespace

SkeletonExt::SkeletonExt(SkeletonDataRef data, Group& group)
    : Skeleton(std::move(data)), group_(group), parts_(slots.size()) {
    scale.y = -1;
    factory.createImage = [&group](const Slot&, const RegionAttachment& region) {
        return &group.add<RectShape>(textures().require(region.name + ".png"));
    };
    factory.createMesh = [&group](const Attachment& attachment, MeshData triangles, const std::string& texture) {
        const TextureRef picture = texture.empty() ? nullptr : textures().require(texture);
        Mesh& mesh = group.add<Mesh>(std::move(triangles));
        // Places the mesh so that its vertices land on the group coordinates they were given in.
        mesh.setPosition(mesh.vertexOffset());
        mesh.setFill(picture);
        mesh.setName(attachment.name);
        return &mesh;
    };
    factory.removeImage = [](DisplayObject& part) { part.removeSelf(); };
}

BlendMode SkeletonExt::toKestroBlendMode(SlotBlend blend) {
    // Indexed by the enumerator's number, so the order must follow SlotBlend.
    constexpr std::array MODES{BlendMode::Normal, BlendMode::Add, BlendMode::Multiply, BlendMode::Screen};
    return MODES[static_cast<int>(blend)];
}

void SkeletonExt::updateTransfroms() {
    updateWorldTransform();
    updateWorldTransformExt();
}

void SkeletonExt::updateWorldTransformExt() {
    for (const Slot* slot : drawOrder) {
        Part& part = parts_[slot->index];
        // Comes before the drawing, so that a slot with a new attachment finds an empty part and
        // has a new object made. It also removes the pictures of slots whose bone is inactive.
        if (part.attachment != slot->attachment() || !slot->bone.active) clearPart(part);
        if (pictureOf(*slot)) updateSlot(*slot, part);
    }
}

const TextureRegionExt* SkeletonExt::pictureOf(const Slot& slot) {
    if (!slot.bone.active) return nullptr;
    if (const auto* region = slot.showing<RegionAttachment>()) return &region->region;
    if (const auto* mesh = slot.showing<MeshAttachment>()) return &mesh->region;
    return nullptr;
}

// The slot must have an attachment. With premultiplied alpha, a red of 1 at alpha 0.5 becomes 0.5.
Color SkeletonExt::colorOf(const Slot& slot) const {
    const Color straight = color * slot.color * slot.attachment()->color;
    return premultipliedAlpha ? straight * Color::grey(straight.a) : straight;
}

void SkeletonExt::updateSlot(const Slot& slot, Part& part) {
    if (const auto* region = slot.showing<RegionAttachment>()) return updateRegion(slot, *region, part);
    MeshData triangles;
    batch(slot, triangles);
    updateMesh(slot, std::move(triangles), part);
}

void SkeletonExt::updateRegion(const Slot& slot, const RegionAttachment& region, Part& part) {
    // The attachment is recorded even if the factory answers null, so it is not asked again until
    // the part is cleared.
    if (!part.attachment) part = {.attachment = slot.attachment(), .object = factory.createImage(slot, region)};
    DisplayObject* object = part.object.get();
    if (!object) return;

    const BonePose now = placementOf(region, slot.bone);
    // Moves by the difference only: from 10 to 12 in x, an object that others have raised by 5 in
    // y keeps the 5. A new part starts from position 0, rotation 0 and scale 1, so the first
    // update applies the whole placement.
    if (now.position != part.lastPosition) object->translate(now.position - part.lastPosition);
    if (now.rotation != part.lastRotation) object->setRotation(object->rotation() - part.lastRotation + now.rotation);
    if (now.scale != part.lastScale) {
        object->setScaleXY({rescaled(object->xScale(), part.lastScale.x, now.scale.x),
                            rescaled(object->yScale(), part.lastScale.y, now.scale.y)});
    }
    part.lastPosition = now.position;
    part.lastRotation = now.rotation;
    part.lastScale = now.scale;
    paintAndRaise(slot, *object);
}

void SkeletonExt::batch(const Slot& slot, MeshData& out) {
    const auto* mesh = slot.showing<MeshAttachment>();
    const std::span<const int> triangles = mesh ? std::span<const int>(mesh->triangles) : QUAD_TRIANGLES;
    // Indices are shifted past the vertices already in the batch: a second quad after a first uses
    // 4, 5, 6, 6, 7, 4.
    const int first = static_cast<int>(out.vertices.size());
    for (const int index : triangles) out.indices.push_back(first + index);

    slot.computeWorldVertices(worldVertices_);
    for (size_t i = 0; i < worldVertices_.size(); ++i) {
        Vec2& position = out.vertices.emplace_back(worldVertices_[i]);
        Vec2& uv = out.uvs.emplace_back(mesh ? mesh->uvs[i] : RegionAttachment::UVS[i]);
        // Works on the copies in the batch, so the pose is untouched and the effect starts afresh
        // at each redraw.
        if (vertexEffect) vertexEffect(position, uv);
    }
}

void SkeletonExt::updateMesh(const Slot& slot, MeshData triangles, Part& part) {
    // A part without a mesh gets a new one, so a factory that answered null is asked again at the
    // next redraw. The slot must have a picture, as its texture is read below.
    if (Mesh* mesh = part.object ? part.object->as<Mesh>() : nullptr) {
        mesh->setGeometry(std::move(triangles));
    } else {
        part = {.attachment = slot.attachment(),
                .object = factory.createMesh(*slot.attachment(), std::move(triangles), pictureOf(slot)->texture)};
    }
    if (part.object) paintAndRaise(slot, *part.object);
}

void SkeletonExt::paintAndRaise(const Slot& slot, DisplayObject& object) {
    const Color tint = colorOf(slot);
    if (Shape* shape = object.as<Shape>()) {
        // The fill stays opaque because the alpha goes to the object as a whole, which also works
        // for parts that are not shapes; applying it in both places would fade the part twice.
        shape->setFillColor(tint.withAlpha(1));
        shape->setBlendMode(toKestroBlendMode(slot.data.blendMode));
    }
    object.setAlpha(tint.a);
    // Parts are painted in draw order, so putting each on top in its turn yields the right
    // stacking.
    group_.insert(object);
}

void SkeletonExt::clearPart(Part& part) {
    if (part.object) factory.removeImage(*part.object);
    // Also forgets the last placement, which would otherwise be subtracted from the next object's.
    part = {};
}

void SkeletonSeperatedMesh::updateSlot(const Slot& slot, Part& part) {
    MeshData triangles;
    batch(slot, triangles);
    updateMesh(slot, std::move(triangles), part);
}

void SkeletonBatchedMesh::updateWorldTransformExt() {
    std::vector<std::pair<const Slot*, MeshData>> runs;
    for (const Slot* slot : drawOrder) {
        if (!pictureOf(*slot)) continue;
        // Only neighbours are joined: looks A, A, B, A make three runs, since joining the last A
        // to the first two would draw it beneath B. The first slot of a run stands for it from
        // here on.
        if (runs.empty() || !looksAlike(*runs.back().first, *slot)) runs.emplace_back(slot, MeshData());
        batch(*slot, runs.back().second);
    }
    // Surplus parts are cleared before the resize, which would drop the records but leave their
    // objects in the group.
    for (size_t i = runs.size(); i < batches_.size(); ++i) clearPart(batches_[i]);
    batches_.resize(runs.size());
    for (size_t i = 0; i < runs.size(); ++i) {
        auto& [slot, triangles] = runs[i];
        if (batches_[i].attachment != slot->attachment()) clearPart(batches_[i]);
        updateMesh(*slot, std::move(triangles), batches_[i]);
    }
}

// Both slots must have a picture, which the caller has checked.
bool SkeletonBatchedMesh::looksAlike(const Slot& a, const Slot& b) const {
    return pictureOf(a)->texture == pictureOf(b)->texture && colorOf(a) == colorOf(b) &&
           a.data.blendMode == b.data.blendMode;
}

}  // namespace dz
