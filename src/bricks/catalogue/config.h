#pragma once

#include <set>

#include "bricks/catalogue/blocks_info_dict.h"
#include "bricks/catalogue/brick_name.h"
#include "bricks/tables/special_scalable_pasters.h"
#include "engine/core/vec2.h"

namespace dz {

/// The picture that a piece is drawn from.
struct PiecePicture {
    std::string path;
    bool isColored = false;
};

/// The brick catalogue: the editor's grid and scale constants, and all that a brick name tells once the packaged lists
/// are consulted. One for the app, reached through `catalogue()`. Views are made by "bricks/views/piece_factory.h".
class Catalogue {
public:
    Catalogue();

    /// One base unit of a brick picture, in pixels. The height lies just above 102, so that a picture exactly k units
    /// high counts as k - 1 units and a top part.
    static constexpr double baseBlockWidth = 136;
    static constexpr double baseBlockHeight = 102.00000000000001;
    static constexpr int subGridNumber = 2;
    static constexpr double subGridScale = 1.0 / subGridNumber;
    static constexpr int subGridBlockNumber = 2;  ///< Cells that a base unit covers, each way.
    static constexpr double courseInterval = 30;  ///< The gap between neighbours in a toolbar.
    static constexpr std::string_view layoutPath = "blocks";
    static constexpr std::string_view wheel = "tire";
    static constexpr double wheelInitScaleValue = 0.6;
    static constexpr double wheelSliderScale = 0.5;
    static constexpr double wheelInitSliderLevelScale = 1.51;
    static constexpr ScaleRange wheelScaleRange{0.3, 0.8};
    static constexpr ScaleRange pasterScaleRange{0.3, 0.5};
    static constexpr ScaleRange machineScaleRange{0.1, 0};
    /// The least scale of a wheel or sticker on either side: the editor's slider stops there, and a stored document
    /// is read up to it, since a side of no size gives a wheel nothing to roll on.
    static constexpr double minPieceScale = 0.1;
    /// Whether every piece of a course, or of a free build, is dragged at an offset from the finger.
    static constexpr bool isCourseOffset = false;
    static constexpr bool isFreeOffset = false;

    struct OffsetRange {
        double min, max;
    };

    const double realBlockW, realBlockH;  ///< The reference size of a brick in the scale rules.
    const double gridW, gridH;            ///< A grid cell before the grid scale.
    const OffsetRange offsetRange;        ///< Bounds of the size by which a small piece is held off the finger.

    /// The cell of the editor's fine grid, in whole units. The grid scale is the game's unless given.
    Vec2 cellSize(std::optional<double> gridScale = std::nullopt) const;
    double getBlockScale(std::optional<double> gridScale = std::nullopt) const;
    double getWheelOrPasterScale() const;
    double getBlockScaleExt(std::string_view name) const;
    /// The scale that a wheel or sticker is made at: the two above, multiplied.
    double baseScale(std::string_view name) const { return getBlockScaleExt(name) * getWheelOrPasterScale(); }
    /// The screen size that online requests report.
    Vec2 getUploadWH() const;
    /// Whether a piece of this size is too small to be seen under a finger. None is, as the app ships.
    static bool offsetCheck(Vec2 /*size*/) { return false; }

    const BlocksInfoDict& dictionary() const { return dictionary_; }
    std::optional<BrickColorInfo> getColoredBlockInfo(std::string_view name) const { return dictionary_.get(name); }
    /// Does not check that the picture exists.
    PiecePicture getBlockPath2(std::string_view name) const;
    /// The layer folder of a coloured piece in the full-size set. With ".png" it is the piece's main picture.
    static std::string layerFolder(const BrickColorInfo& info);
    static std::string thumbLayerFolder(const BrickColorInfo& info);

    /// Null unless the sticker stretches.
    const ScalablePasterInfo* scalablePasterInfo(std::string_view name) const;
    bool isSpecialScalablePaster(std::string_view name) const { return scalablePasterInfo(name) != nullptr; }
    bool isSpecialBaffle(std::string_view name) const;
    /// Whether the sticker is of the kind that rides on a machine when it is dropped on one.
    bool isPinnedPaster(std::string_view name) const;
    bool pasterIsDecoline(std::string_view name) const { return decolines_.contains(name); }
    /// Whether the sticker is part of the vehicle's physical outline.
    bool pasterHasPhysics(std::string_view name) const;
    /// Looks up the name exactly as given.
    bool isPolygonException(std::string_view name) const { return polygonExceptions_.contains(name); }
    /// Whether the piece is hit-tested and outlined by its traced picture, not by its box.
    bool checkPolygonalBlock(std::string_view name) const;

private:
    using NameSet = std::set<std::string, std::less<>>;

    BlocksInfoDict dictionary_;
    ScalablePasters scalablePasters_;
    NameSet decolines_;
    NameSet physicsPasters_;
    NameSet polygonExceptions_;
};

const Catalogue& catalogue();

/// Every name of a packaged sticker list: a JSON object of name arrays. A missing file lists none.
std::vector<std::string> readNameLists(const std::string& path);

}  // namespace dz
