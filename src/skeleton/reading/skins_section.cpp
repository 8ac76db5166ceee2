/*
 * Turns the "skins" list of a skeleton document into Skin objects inside a SkeletonData, in two
 * passes. The first reads each skin, looks up the bones, constraints and slots it names, and fills
 * the attachments that the loader hands out. The second completes the meshes that borrow their
 * geometry, once all the skins are stored. Names and bone numbers are checked against the data
 * while reading, so its bones, slots and constraints must already be there.
 */
#include <algorithm>

#include "skeleton/reading/attachment_loader.h"
#include "skeleton/reading/sections.h"

namespace dz::skeleton_file {
namespace {

/// Bone, x, y, weight.
constexpr size_t NUMBERS_PER_WEIGHT = 4;

// Good for one read: linkedMeshes_ is not emptied afterwards, so a second read would resolve the
// first one's meshes again.
class SkinsReader {
public:
    SkinsReader(AttachmentLoader& loader, double scale, SkeletonData& data)
        : loader_(loader), scale_(scale), data_(data) {}

    void read(const JsonReader& skins) {
        for (const JsonReader& json : skins.items()) readSkin(json);
        // Has to wait for the whole loop above: a parent may sit in a later skin, and resolve()
        // finds skins through data_, which readSkin() fills only as its last step.
        for (const LinkedMesh& linked : linkedMeshes_) resolve(linked);
    }

private:
    /// A mesh that takes its geometry from another, which may come later in the file.
    struct LinkedMesh {
        // The same object that readSkin() puts into the skin, so completing it here completes it
        // there.
        std::shared_ptr<MeshAttachment> mesh;
        // The parent is looked up in this slot too.
        int slot;
        JsonReader json;
    };

    void readSkin(const JsonReader& json) {
        auto skin = std::make_shared<Skin>(json["name"].text());
        skin->bones = lookUpAll(data_, &SkeletonData::findBoneIndex, json["bones"], "Skin bone not found:  ");
        skin->ikConstraints =
            lookUpAll(data_, &SkeletonData::findIkConstraintIndex, json["ik"], "Skin IK constraint not found:  ");
        skin->transformConstraints = lookUpAll(data_, &SkeletonData::findTransformConstraintIndex, json["transform"],
                                               "Skin transform constraint not found:  ");
        skin->pathConstraints =
            lookUpAll(data_, &SkeletonData::findPathConstraintIndex, json["path"], "Skin path constraint not found:  ");

        for (const auto& [slotName, entries] : json["attachments"].required().members()) {
            const int slot = lookUp(data_, &SkeletonData::findSlotIndex, slotName, entries, "Slot not found: ");
            for (const auto& [key, entry] : entries.members()) {
                // The key is what the skin files the attachment under; the name falls back to the
                // key, and the path to the name. A key "head" with the name "head2" and no path
                // asks the loader for "head2" twice, yet is found in the skin as "head".
                const std::shared_ptr<Attachment> attachment = readAttachment(entry["name"].text(key), entry, slot);
                if (!attachment) continue;
                if (entry.has("color")) attachment->color = readColor(entry["color"]);
                skin->setAttachment(slot, key, attachment);
            }
        }
        // Taken before the move below empties the local pointer. The Skin itself stays where it
        // is, and resolve() falls back on it for linked meshes that name no skin.
        if (skin->name == "default") data_.defaultSkin = skin.get();
        data_.skins.push_back(std::move(skin));
    }

    /// Null when the loader wants none of that kind.
    std::shared_ptr<Attachment> readAttachment(const std::string& name, const JsonReader& json, int slot) {
        const std::string type = json["type"].text("region"), path = json["path"].text(name);
        if (type == "region") return filled(loader_.newRegionAttachment(name, path), json);
        if (type == "boundingbox") return filled(loader_.newBoundingBoxAttachment(name), json);
        if (type == "path") return filled(loader_.newPathAttachment(name), json);
        if (type == "point") return filled(loader_.newPointAttachment(name), json);
        if (type == "clipping") return filled(loader_.newClippingAttachment(name), json);
        if (type != "mesh" && type != "linkedmesh") json.fail("Unknown attachment type: " + type + " (" + name + ")");

        auto mesh = filled(loader_.newMeshAttachment(name, path), json);
        // So far a linked mesh has only its size, since fill() stops at "parent". The slot and the
        // JSON are kept for resolve() to find the rest.
        if (mesh && json.has("parent")) linkedMeshes_.push_back({mesh, slot, json});
        return mesh;
    }

    // Keeps the concrete type, which picks the fill() overload and lets a mesh come back as a
    // MeshAttachment. A null from the loader passes straight through.
    template <class T>
    std::shared_ptr<T> filled(std::shared_ptr<T> attachment, const JsonReader& json) const {
        if (attachment) fill(*attachment, json);
        return attachment;
    }

    // Position and size are lengths and take scale_; the region's own scale is a ratio and its
    // rotation an angle, so they do not.
    void fill(RegionAttachment& region, const JsonReader& json) const {
        region.position = readPair(json, "x", "y") * scale_;
        region.scale = readPair(json, "scaleX", "scaleY", 1);
        region.rotation = json["rotation"].number(0);
        region.size = Vec2{json["width"].number(), json["height"].number()} * scale_;
    }

    void fill(MeshAttachment& mesh, const JsonReader& json) const {
        mesh.size = readPair(json, "width", "height") * scale_;
        if (json.has("parent")) return;
        // Texture coordinates are not lengths, hence the factor 1. Their number also gives the
        // vertex count: 8 numbers make 4 points, so "vertices" must describe 4 vertices.
        mesh.uvs = toPoints(json["uvs"].required().numbers(), 1);
        readVertices(mesh, json, static_cast<int>(mesh.uvs.size()));
        mesh.triangles = json["triangles"].required().integers();
        // Needs the vertexCount that readVertices() has just set. With 4 vertices, the indices 0
        // to 3 pass and 4 fails.
        const auto isVertex = [&mesh](int index) { return index >= 0 && index < mesh.vertexCount; };
        if (mesh.triangles.size() % 3 != 0 || !std::ranges::all_of(mesh.triangles, isVertex))
            json["triangles"].fail("expected threes of vertex numbers");
        mesh.hullLength = json["hull"].integer(0);
    }

    void fill(BoundingBoxAttachment& box, const JsonReader& json) const {
        readVertices(box, json, json["vertexCount"].integer());
    }

    void fill(PathAttachment& path, const JsonReader& json) const {
        path.closed = json["closed"].boolean(false);
        path.constantSpeed = json["constantSpeed"].boolean(true);
        readVertices(path, json, json["vertexCount"].integer());
        path.lengths = json["lengths"].required().numbers();
        // One length is kept for each three vertices: 9 vertices keep 3 lengths. Surplus ones are
        // dropped and absent ones become 0.
        path.lengths.resize(path.vertexCount / 3);
        for (double& length : path.lengths) length *= scale_;
    }

    void fill(PointAttachment& point, const JsonReader& json) const {
        point.position = readPair(json, "x", "y") * scale_;
        point.rotation = json["rotation"].number(0);
    }

    void fill(ClippingAttachment& clipping, const JsonReader& json) const {
        if (json.has("end"))
            clipping.endSlot =
                lookUp(data_, &SkeletonData::findSlotIndex, json["end"], "Clipping end slot not found: ");
        readVertices(clipping, json, json["vertexCount"].integer());
    }

    /// Either x and y for each vertex or, for each, a count of bones and then their weights.
    void readVertices(VertexAttachment& shape, const JsonReader& json, int vertexCount) const {
        const JsonReader list = json["vertices"].required();
        const std::vector<double> numbers = list.numbers();
        shape.vertexCount = vertexCount;
        // Two numbers for each vertex mark the plain form. A weighted vertex takes at least 5, a
        // count and one weight, so a weighted list cannot be mistaken for it. The product is
        // worked out in ptrdiff_t so that a large count does not overflow an int.
        if (std::ssize(numbers) == std::ptrdiff_t{2} * vertexCount) {
            shape.vertices = toPoints(numbers, scale_);
            return;
        }
        // The numbers 1, 3, 10, 20, 1 are one vertex held by bone 3 at (10, 20) with weight 1.
        // Weights and vertices grow together, one entry for each bone of a vertex, so here
        // shape.vertices can be longer than vertexCount.
        int vertex = 0;
        for (size_t at = 0; at < numbers.size(); ++vertex) {
            const double boneCount = numbers[at++];
            if (boneCount < 1) list.fail("a vertex has no bone");
            for (int i = 0; i < boneCount; ++i, at += NUMBERS_PER_WEIGHT) {
                // The count comes from the file and may promise more than is left, so this is
                // checked before the four numbers are read.
                if (at + NUMBERS_PER_WEIGHT > numbers.size()) list.fail("the last weight is cut short");
                // Compared as doubles, before the cast below, because casting a number that does
                // not fit an int is undefined.
                if (numbers[at] < 0 || numbers[at] >= static_cast<double>(data_.bones.size()))
                    list.fail("a weight names no bone");
                shape.weights.push_back({vertex, static_cast<int>(numbers[at]), numbers[at + 3]});
                shape.vertices.push_back(Vec2{numbers[at + 1], numbers[at + 2]} * scale_);
            }
        }
        // Each weight carries its vertex's number, so a list with too many vertices would leave
        // weights that point past vertexCount.
        if (vertex != vertexCount) list.fail("the number of vertices is wrong");
    }

    void resolve(const LinkedMesh& linked) const {
        const JsonReader& json = linked.json;
        // Either way this can be null, as a file need not have a default skin. That is why the
        // message below reads "skin" with a fallback.
        const Skin* skin = json.has("skin") ? data_.findSkin(json["skin"].text()) : data_.defaultSkin;
        if (!skin) json.fail("Skin not found: " + json["skin"].text(""));
        const AttachmentRef parent = skin->getAttachment(linked.slot, json["parent"].text());
        if (!parent || !parent->as<MeshAttachment>()) json.fail("Parent mesh not found: " + json["parent"].text());
        linked.mesh->setParentMesh(*parent->as<MeshAttachment>());
        // Unless "deform" is false, the mesh is tied to its parent here as its deformSource.
        if (json["deform"].boolean(true)) linked.mesh->deformSource = parent.get();
    }

    AttachmentLoader& loader_;
    double scale_;
    SkeletonData& data_;
    std::vector<LinkedMesh> linkedMeshes_;
};

}  // namespace

void readSkins(const JsonReader& skins, AttachmentLoader& loader, double scale, SkeletonData& data) {
    SkinsReader(loader, scale, data).read(skins);
}

}  // namespace dz::skeleton_file
