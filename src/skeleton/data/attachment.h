#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/rect.h"

namespace dz {

enum class AttachmentType { Region, BoundingBox, Mesh, LinkedMesh, Path, Point, Clipping };

/// Something that a slot can show. Skins and slots share it, and nothing changes it once its file has been read.
struct Attachment {
    Attachment(AttachmentType type, std::string name) : type(type), name(std::move(name)) {}
    Attachment(const Attachment&) = default;
    virtual ~Attachment() = default;

    virtual std::shared_ptr<Attachment> copy() const = 0;

    /// Null when it is not a `T`.
    template <class T>
    const T* as() const {
        return dynamic_cast<const T*>(this);
    }

    AttachmentType type;
    std::string name;
    Color color;
};

using AttachmentRef = std::shared_ptr<const Attachment>;

/// The picture of a region or a mesh: the whole of an image file of its own.
struct TextureRegionExt {
    std::string name;     ///< The attachment path that it was made for.
    std::string texture;  ///< The file; empty for a skeleton that was read without pictures.
};

/// A rectangular picture, placed in its bone's coordinates.
struct RegionAttachment : Attachment {
    /// The corners, clockwise on screen from the picture's top left, span these texture coordinates.
    static constexpr std::array<Vec2, 4> UVS{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};

    explicit RegionAttachment(std::string name) : Attachment(AttachmentType::Region, std::move(name)) {}
    std::shared_ptr<Attachment> copy() const override;

    /// In the bone's coordinates.
    std::array<Vec2, 4> corners() const;

    TextureRegionExt region;
    Vec2 position;
    double rotation = 0;
    Vec2 scale{1, 1};
    Vec2 size;
};

/// One bone's pull on one vertex.
struct BoneWeight {
    int vertex = 0;
    int bone = 0;
    double weight = 0;
};

/// An attachment made of vertices, which follow either the slot's bone or, when weighted, any number of bones.
struct VertexAttachment : Attachment {
    using Attachment::Attachment;

    bool isWeighted() const { return !weights.empty(); }
    /// Whether deform keys made for `source` move this attachment.
    bool applyDeform(const Attachment& source) const { return &source == (deformSource ? deformSource : this); }

    int vertexCount = 0;
    /// Unweighted: one for each vertex. Weighted: one for each of `weights`, in the coordinates of its bone.
    std::vector<Vec2> vertices;
    std::vector<BoneWeight> weights;
    const Attachment* deformSource = nullptr;  ///< Null for the attachment itself.
};

struct MeshAttachment : VertexAttachment {
    explicit MeshAttachment(std::string name) : VertexAttachment(AttachmentType::Mesh, std::move(name)) {}
    std::shared_ptr<Attachment> copy() const override;

    /// Takes the geometry of another mesh, and keeps its own picture.
    void setParentMesh(const MeshAttachment& parent);

    TextureRegionExt region;
    Vec2 size;
    std::vector<Vec2> uvs;
    std::vector<int> triangles;
    int hullLength = 0;  ///< How many of the first vertices make the outline.
};

/// Bezier curves. The vertices come in threes: the handle before an anchor, the anchor, the handle after it.
struct PathAttachment : VertexAttachment {
    explicit PathAttachment(std::string name) : VertexAttachment(AttachmentType::Path, std::move(name)) {}
    std::shared_ptr<Attachment> copy() const override;

    int curveCount() const { return vertexCount / 3 - (closed ? 0 : 1); }
    /// As the file states it.
    double length() const { return curveCount() > 0 ? lengths[curveCount() - 1] : 0; }

    bool closed = false;
    bool constantSpeed = true;    ///< Distances are measured on the posed curves, not taken from `lengths`.
    std::vector<double> lengths;  ///< From the start to the end of each curve.
};

struct BoundingBoxAttachment : VertexAttachment {
    explicit BoundingBoxAttachment(std::string name) : VertexAttachment(AttachmentType::BoundingBox, std::move(name)) {}
    std::shared_ptr<Attachment> copy() const override;
};

struct ClippingAttachment : VertexAttachment {
    explicit ClippingAttachment(std::string name) : VertexAttachment(AttachmentType::Clipping, std::move(name)) {}
    std::shared_ptr<Attachment> copy() const override;

    std::optional<int> endSlot;
};

struct PointAttachment : Attachment {
    explicit PointAttachment(std::string name) : Attachment(AttachmentType::Point, std::move(name)) {}
    std::shared_ptr<Attachment> copy() const override;

    Vec2 position;
    double rotation = 0;
};

}  // namespace dz
