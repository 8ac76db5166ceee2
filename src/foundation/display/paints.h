#pragma once

#include <string>
#include <variant>

#include "engine/display/shape.h"
#include "engine/platform/directories.h"
#include "engine/render/image_sheet.h"

// Fills described by value, to be kept and applied later. Pictures come from the resource archive when there is one.
namespace dz {

struct ImagePaint {
    std::string filename;
    Directory baseDir = Directory::Resource;
};

struct SheetPaint {
    ImageSheetRef sheet;
    int frame = 0;
};

struct CompositePaint {
    ImagePaint paint1;
    ImagePaint paint2;
};

/// Any fill, or none.
using PaintTable = std::variant<std::monostate, ImagePaint, SheetPaint, CompositePaint, Color, Gradient>;

/// Null when the picture is missing or damaged; an archived one is then named in the breadcrumb.
TextureRef loadPaint(const ImagePaint& paint);
/// Lets go of one archived picture; false when it was not cached, or there is no archive.
bool clearTargetArchivedCache(const std::string& path);

/// The packaged picture made for this screen's resolution, as in "wheel@other.png"; else the path itself.
std::string resolutionVariant(const std::string& path);

// Each is false, and leaves the shape as it was, when a picture cannot be loaded.
bool fillWithImagePaint(Shape& shape, const std::string& filename, Directory directory = Directory::Resource);
bool fillWithCompositePaint(Shape& shape, const ImagePaint& first, const ImagePaint& second);
bool fillWithPaintTable(Shape& shape, const PaintTable& paint);

}  // namespace dz
