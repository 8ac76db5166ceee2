/*
 * Builds a road piece from a picture and the JSON description beside it. The constructor settles
 * the size, makes either a mesh cut into rows or a plain rectangle, and then derives the snapping
 * point and the body's box from the finished view, so a stretched mesh gets a box of its full
 * height. The box waits in lhFixture_ until createGroundPhysics adds the body.
 */
#include "graphics/road/image_mesh_road.h"

#include "engine/display/mesh.h"
#include "engine/display/rect_shape.h"
#include "engine/physics/physics.h"
#include "foundation/display/paints.h"
#include "foundation/json/json_reader.h"
#include "foundation/log.h"
#include "foundation/storage/assets_manager.h"
#include "foundation/storage/file_util.h"
#include "foundation/text/pattern.h"
#include "graphics/image.h"

namespace dz {
namespace {

JsonReader readDescription(const std::string& path, Directory directory) {
    return directory == Directory::Resource ? readPackagedJson(path)
                                            : JsonReader::parse(file_util::read(path, directory).value_or(""), path);
}

// A key that is left out keeps the filter's default. The casts wrap to 16 bits, so a maskBits of
// -1 becomes 65535.
CollisionFilter filterOf(const JsonReader& filter) {
    CollisionFilter result;
    if (!filter.isPresent()) return result;
    result.categoryBits = std::uint16_t(filter["categoryBits"].integer(result.categoryBits));
    result.maskBits = std::uint16_t(filter["maskBits"].integer(result.maskBits));
    result.groupIndex = std::int16_t(filter["groupIndex"].integer(result.groupIndex));
    return result;
}

}  // namespace

ImageMeshRoad::ImageMeshRoad(const std::string& imagePath, Options options) {
    const JsonReader description = readDescription(pattern::replace(imagePath, "%.png$", ".json"), options.baseDir);
    offset_ = {description["offsetX"].number(0), description["offsetY"].number(0)};
    const std::optional<Vec2> listed = images().getImageInfo(imagePath);
    const std::optional<double> givenWidth = description["width"].optionalNumber();
    const std::optional<double> givenHeight = description["height"].optionalNumber();
    require((givenWidth && givenHeight) || listed, "no size for the road piece {}", imagePath);
    // Width and height fall back to the listed size separately. The check above makes sure that
    // the 0 is not used.
    const Vec2 size{givenWidth.value_or(listed ? listed->x : 0), givenHeight.value_or(listed ? listed->y : 0)};

    if (description["meshY"].json().isArray()) {
        const std::vector<double> rows = description["meshY"].numbers();
        const double stretch = options.height.value_or(size.y) - size.y;
        const auto [left, top, right, bottom] = options.uvRange;
        MeshData mesh;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // Only the last two rows move. With a height of 100, rows 0, 20, 80 and 100 and 160
            // asked for, they land at 0, 20, 140 and 160: the lowest band stays 20 high and the
            // one above grows from 60 to 120. This takes at least three rows.
            const double y = rows[i] + (i + 2 >= rows.size() ? stretch : 0);
            // Taken from the unmoved row, so the texture stays with its band when the mesh is
            // stretched.
            const double v = top + (bottom - top) * rows[i] / size.y;
            mesh.vertices.insert(mesh.vertices.end(), {{0, y}, {size.x, y}});
            mesh.uvs.insert(mesh.uvs.end(), {{left, v}, {right, v}});
            if (i + 1 < rows.size()) {
                // Each row adds two vertices, left then right, so row 1 starts at 2 and its band
                // is made of the triangles 2, 3, 4 and 4, 3, 5.
                const int first = int(2 * i);
                mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2, first + 2, first + 1, first + 3});
            }
        }
        logger().debug(
            fmt::format("ImageMeshRoad: {} {} {}", mesh.uvs.size(), mesh.vertices.size(), mesh.indices.size() / 3));
        auto& view = add<Mesh>(std::move(mesh));
        if (options.fill) {
            view.setFill(options.fill);
        } else {
            view.setFill(loadPaint({imagePath, options.baseDir}));
        }
        view_ = &view;
    } else {
        // A picture that cannot be loaded leaves the piece blank, as any missing picture does.
        auto& image = add<RectShape>(size);
        if (TextureRef picture = loadPaint({imagePath})) image.setFill(std::move(picture));
        view_ = &image;
    }

    const Vec2 viewSize = view_->size();
    // With y growing downwards, a 200 by 100 view without an offset gives {-100, -132.824}: half
    // the height, the margin and the lift all go up.
    leftTop_ = {-viewSize.x / 2 + offset_.x, -viewSize.y / 2 + offset_.y - SNAP_MARGIN - LIFT};
    lhFixture_ =
        BoxPhysics{RoadBody{.type = parseBodyType(description["bodyType"].text("static")).value_or(BodyType::Static),
                            .density = description["density"].number(0.2),
                            .friction = description["friction"].number(1),
                            .bounce = description["bounce"].number(0.2),
                            .filter = filterOf(description["filter"])},
                   {.halfWidth = viewSize.x / 2, .halfHeight = viewSize.y / 2, .center = offset_ - Vec2{0, LIFT}}};
}

void ImageMeshRoad::setFillColor(Color color) {
    view_->setFillColor(color);
}

void ImageMeshRoad::createGroundPhysics() {
    if (!lhFixture_) return;
    physics().addBody(*this, lhFixture_->type, lhFixture_->fixture(lhFixture_->box));
}

Vec2 ImageMeshRoad::getLeftTop() const {
    // Converted on each call, so the point follows the view wherever the piece has been moved.
    return view_->localToContent(leftTop_);
}

}  // namespace dz
