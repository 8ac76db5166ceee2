/*
 * Draws a saved vehicle from the gallery on an open grid, whatever grid it was saved on. A saved
 * cell name is resolved on the grid of its version, then shifted by a whole number of cells so
 * that the vehicle's middle keeps its place on the screen. Blocks are set by cell, while other
 * pieces are set by their stored distance from one anchor block, scaled to the new cell size. When
 * a step finds nothing to work with, it logs the reason and the bare grid stays.
 */
#include "devtools/test_grid.h"

#include <charconv>
#include <cmath>

#include "bricks/storage/data_loader.h"
#include "bricks/storage/gallery_list.h"
#include "bricks/views/piece_factory.h"
#include "config/app_config.h"
#include "config/layout.h"
#include "engine/core/error.h"
#include "engine/display/rect_shape.h"
#include "engine/engine.h"
#include "foundation/math/numbers.h"

namespace dz {
namespace {

constexpr Vec2 BASE_CELL{40 * 1.5, 30 * 1.5};
constexpr Vec2 OLD_CELL{40, 30};
constexpr Vec2 OLD_SCREEN{2048, 1536};
constexpr double OLD_MARGIN_CELLS = 10;
constexpr Vec2 MARKER_SIZE{200, 200};
/// The vehicle shown: this many places before the gallery's last.
constexpr size_t FROM_THE_END = 3;

std::optional<Vec2> centerOf(const TestTestGrid::SavedGrid& grid, GridIndex index) {
    if (const auto* fixed = std::get_if<FixedGrid>(&grid)) return fixed->getGridPostionInIndex(index);
    return std::get<BaseGrid>(grid).getGridPostionInIndex(index);
}

double cellWidth(const TestTestGrid::SavedGrid& grid) {
    return std::visit([](const Grid& any) { return any.gridW(); }, grid);
}

}  // namespace

// An id with a comma is a row and column pair and is read alike for both grids. Other ids must be
// a number from end to end: "17" is looked up in the numbered grid, "17a" gives nothing.
std::optional<GridIndex> TestTestGrid::cellOf(const SavedGrid& grid, std::string_view gridId) {
    if (gridId.find(',') != std::string_view::npos) return BaseGrid::getIndexInId(gridId);
    std::int64_t number = 0;
    const char* end = gridId.data() + gridId.size();
    const auto [at, error] = std::from_chars(gridId.data(), end, number);
    if (error != std::errc{} || at != end) return std::nullopt;
    // An open grid has no numbers; a number names a cell of the numbered grid only.
    if (const auto* fixed = std::get_if<FixedGrid>(&grid)) return fixed->getIndexInId(number);
    return std::nullopt;
}

// The middle lies halfway between the lowest and the highest occupied cell in the order of
// GridIndex. These are two cells that pieces really name, not the corners of a bounding box.
// Pieces without a readable cell are passed over.
std::optional<TestTestGrid::CenterCell> TestTestGrid::findGridCenter(const std::vector<PieceRecord>& pieces,
                                                                     const SavedGrid& grid) {
    std::optional<GridIndex> first, last;
    for (const PieceRecord& piece : pieces) {
        const std::optional<GridIndex> cell = piece.gridId ? cellOf(grid, *piece.gridId) : std::nullopt;
        if (!cell) continue;
        if (!first || *cell < *first) first = cell;
        if (!last || *cell > *last) last = cell;
    }
    if (!first) return std::nullopt;
    // Rounds down for negative indices too: 2 and 5 give 3, and -3 and 0 give -2, where integer
    // division would give -1.
    const auto half = [](int a, int b) { return static_cast<int>(std::floor((a + b) / 2.0)); };
    const GridIndex middle{half(first->row, last->row), half(first->column, last->column)};
    const std::optional<Vec2> center = centerOf(grid, middle);
    // A bounded grid can have no position for the middle cell, and the vehicle then counts as
    // having no centre.
    if (!center) return std::nullopt;
    return CenterCell{middle, *center};
}

// Rebuilds the bounded grid on which old cell numbers were given out, so its size and margin must
// stay as they were for the numbers to find their cells. A vehicle that stored no scale gets the
// app's own.
FixedGrid TestTestGrid::createGrid(std::optional<double> gridScale, bool mark) {
    Vec2 cell = OLD_CELL * layout().IPAD_PRO * gridScale.value_or(appConfig().game.gridScale);
    if (mark) cell = {roundHalfUp(cell.x), roundHalfUp(cell.y)};
    // The margin follows the rounded cell. With a cell of 40 by 30 it is 400 by 300 on each side,
    // so the grid starts at (-400, -300) and measures 2848 by 2136.
    const Vec2 margin = cell * OLD_MARGIN_CELLS;
    return FixedGrid(Rect::at(-margin, OLD_SCREEN + margin * 2), cell);
}

void TestTestGrid::init(const std::optional<DevPageOptions>&) {
    const Layout& screen = layout();
    // The cell is 60 by 45 before the screen factor, and whole pixels after it.
    const Vec2 cell{roundHalfUp(BASE_CELL.x * screen.IPAD_PRO), roundHalfUp(BASE_CELL.y * screen.IPAD_PRO)};
    baseGrid_.emplace(Vec2{screen.L, screen.T}, cell);
    auto& lines = layer->add<Group>();
    lines.setName("grid_lines");
    baseGrid_->debugDraw(lines, screen.size());

    auto& marker = layer->add<Group>().add<RectShape>(MARKER_SIZE, Color{1, 0, 0});
    marker.setName("grid_marker");
    marker.setAnchor({0, 1});
    marker.setPosition(screen.center());

    pieces_ = layer->add<Group>();
    pieces_->setName("grid_pieces");

    const GalleryList gallery = GalleryList::load();
    // This also keeps the unsigned index below from wrapping round: with four entries it is 4 - 1
    // - 3 = 0, with three it would pass below zero.
    if (gallery.entries.size() <= FROM_THE_END) {
        log(fmt::format("the gallery holds {} vehicles, and four are needed: only the grid is shown",
                        gallery.entries.size()));
        return;
    }
    const std::string& name = gallery.entries[gallery.entries.size() - 1 - FROM_THE_END].name;
    const SavedVehicle document = readSavedVehicle(vehicleFolder(name) + "data.json");
    if (document.children.empty()) {
        log(fmt::format("cannot read the vehicle {}: only the grid is shown", name));
        return;
    }
    drawVehicle(document);
}

void TestTestGrid::drawVehicle(const SavedVehicle& document) {
    const Vec2 cell = baseGrid_->cellSize();
    // The two oldest versions numbered the cells of a bounded grid; the second rounded their size.
    const bool isNumbered = document.gridVersion == "1.0" || document.gridVersion == "2.0";
    // Newer vehicles name cells of the open grid itself, so a copy of it serves as their saved
    // grid.
    const SavedGrid saved =
        isNumbered ? SavedGrid(createGrid(document.gridScale, document.gridVersion == "2.0")) : SavedGrid(*baseGrid_);
    // Records of the first version are converted before their cells are read; the steps below use
    // the converted list only.
    const std::vector<PieceRecord> pieces =
        document.gridVersion == "1.0" ? DataLoader::compatibleWithOlderVersion(document.children) : document.children;
    const std::optional<CenterCell> center = findGridCenter(pieces, saved);
    if (!center) {
        log("no piece names a cell of its grid: only the grid is shown");
        return;
    }
    const GridIndex atCenter = baseGrid_->getIndexInPostion(center->center);
    // The shift is in cells, not pixels, so neighbours stay neighbours though the cell size
    // changes. If the middle {10, 12} lands in {4, 5}, the shift is {-6, -7}, and a block from
    // {11, 12} goes to {5, 5}.
    const GridIndex offset{atCenter.row - center->index.row, atCenter.column - center->index.column};
    // The bottom-left corner, on the open grid, of a block's cell.
    const auto cornerOf = [&](const PieceRecord& block) -> std::optional<Vec2> {
        const std::optional<GridIndex> old = block.gridId ? cellOf(saved, *block.gridId) : std::nullopt;
        if (!old) return std::nullopt;
        const Vec2 middle = baseGrid_->getGridPostionInIndex({old->row + offset.row, old->column + offset.column});
        return Vec2{middle.x - cell.x / 2, middle.y + cell.y / 2};
    };

    // The anchor is the first block whose cell can be read; it ties the stored pixel positions to
    // the open grid.
    const auto anchorPiece = std::ranges::find_if(
        pieces, [&](const PieceRecord& piece) { return piece.blockType == BlockType::Block && cornerOf(piece); });
    // Widths alone give the factor: a new cell of 60 over a saved one of 40 is 1.5.
    const double scale = cell.x / cellWidth(saved);
    log("gridScale: ", scale);
    const double contentHeight = layout().AH;
    log(engine().device().pixelWidth / contentHeight, contentHeight / engine().device().pixelWidth);
    if (anchorPiece == pieces.end()) {
        log("the vehicle has no block to stand on: only the grid is shown");
        return;
    }
    // The search accepted this piece only because it has a corner, so the value is present.
    Vec2 anchor = *cornerOf(*anchorPiece);
    // The first version stored the centres of its blocks.
    if (document.gridVersion == "1.0") {
        const Vec2 block = getBlockWH(anchorPiece->name, cell);
        // Moves the anchor from the bottom-left corner to the block's centre, to match what its
        // stored position means. A block of 60 by 45 shifts it by (30, -22.5), since y grows
        // downwards.
        anchor += Vec2{block.x / 2, -block.y / 2};
    }

    for (const PieceRecord& piece : pieces) {
        // The error is caught for each piece, so one that cannot be built is logged and the rest
        // are still drawn.
        try {
            if (piece.blockType == BlockType::Block) {
                const std::optional<Vec2> corner = cornerOf(piece);
                if (!corner) continue;
                createMeshBlock(*pieces_, piece.name, cell).setPosition(*corner);
            } else {
                DisplayObject& thumb = createBlockThumb(*pieces_, piece.name);
                thumb.setScaleXY(thumb.scaleXY() * piece.scale * scale);
                // Keeps the stored distance from the anchor piece: 20 to its right becomes 30 at a
                // factor of 1.5.
                thumb.setPosition(anchor + (piece.position - anchorPiece->position) * scale);
            }
        } catch (const Error& error) {
            log(fmt::format("cannot draw {}: {}", piece.name, error.what()));
        }
    }
}

}  // namespace dz
