/*
 * Plays a finger on a bare building area by calling the build rules directly, with no touches sent
 * through the engine. A hold begins with `take` or `grab`, goes on with `dragTo` and ends with
 * `drop`; the finger's position and its offset from the piece are kept between these calls, so
 * their order matters. Baked vehicles can also be put into the gallery here.
 */
#include "support/bricks/bricks_test.h"

#include "bricks/catalogue/config.h"
#include "bricks/storage/gallery_list.h"
#include "bricks/views/piece_factory.h"
#include "config/app_config.h"
#include "config/layout.h"
#include "foundation/storage/file_util.h"

namespace dz {

// Members are made in the order of their declaration, so the groups, the transitions and the
// recorder exist before `rules` is given this host. `sounds` and `canGoOn` come after it.
TestEditor::TestEditor(PieceGroup* loaded)
    : vehicle(loaded ? *loaded : stage().add<PieceGroup>()), hand(stage().add<Group>()), rules(*this) {
    vehicle.gridScale = appConfig().game.gridScale;
}

Vec2 TestEditor::corner(double column, double row) {
    return layout().SCREEN_BOUNDS.topLeft() + Vec2{column, row} * catalogue().cellSize();
}

Rect TestEditor::getBounds() {
    // From y = 1600 down to the bottom edge. `getBounds2` covers what lies above, so the two boxes
    // meet at TOOLBAR_TOP.
    return {layout().L, TOOLBAR_TOP, layout().R, layout().B};
}

Rect TestEditor::getBounds2(std::string_view) {
    return {layout().L, layout().T, layout().R, TOOLBAR_TOP};
}

TouchEvent TestEditor::finger(TouchPhase phase) const {
    return {.phase = phase, .position = finger_, .time = engine().now()};
}

Piece& TestEditor::take(const std::string& name, Vec2 position) {
    Piece& piece = getBlockType(name) == BlockType::Block ? createMeshBlock(hand, name, catalogue().cellSize())
                                                          : createPieceView(hand, name);
    piece.scaleOutline();
    piece.isNewest = true;
    piece.operationMove.order = OperationMove::NEW_PIECE_ORDER;
    piece.setPosition(finger_ = position);
    rules.begin(piece, finger(TouchPhase::Began), true);
    // Measured after `begin`, so that a shift of the piece made there is counted. With the finger
    // at (100, 100) and the piece at (100, 80) the grip is (0, 20), and `dragTo` (300, 200) then
    // puts the finger at (300, 220).
    grip_ = finger_ - piece.position();
    return piece;
}

void TestEditor::grab(Piece& piece) {
    finger_ = piece.position();
    grip_ = {};
    BuildRules::setCurrentOrder(piece);
    rules.checkOrder(piece, TouchPhase::Began);
    rules.begin(piece, finger(TouchPhase::Began));
}

void TestEditor::dragTo(Piece& piece, Vec2 position) {
    finger_ = position + grip_;
    rules.move(piece, finger(TouchPhase::Moved));
}

void TestEditor::drop(Piece& piece, TouchPhase phase) {
    rules.ended(piece, finger(phase));
}

Handle<Piece> TestEditor::place(const std::string& name, Vec2 position) {
    // The hold starts at the middle of the bottom edge, so the piece comes into the building area
    // by a drag, as from a toolbar.
    Piece& piece = take(name, {layout().CX, layout().B});
    dragTo(piece, position);
    drop(piece);
    return piece;
}

void TestEditor::buildCar() {
    place("blocks-block-red-5", corner(10, 20));
    place(CAB, corner(18, 18));
    place(WHEEL, corner(13, 21));
    place(WHEEL, corner(19, 21));
    place(BAFFLE, corner(13, 19.5));
    const Handle<Piece> stripe = place(STRIPE, corner(16, 19));
    stripe->scale(1.3, 1.3);
    stripe->scaleOutline();
    // The scale was set on the piece directly, past the rules, so it has to be recorded by hand.
    // The flip below is recorded as a Scale too.
    recorder.record(*stripe, OperationKind::Scale);
    const Handle<Piece> sticker = place(STICKER, corner(15.3, 16.1));
    sticker->flipScale(-1, 1);
    recorder.record(*sticker, OperationKind::Scale);
}

std::vector<std::string> pieceNames(const Group& group) {
    std::vector<std::string> names;
    for (const Piece* piece : piecesOf(group)) names.push_back(piece->name());
    return names;
}

void installVehicle(const std::string& name) {
    file_util::makeDirP(vehicleFolder(name));
    for (const std::string file : {"data.json", "record.json", "thumb.png", "body.png"}) {
        const std::string source = fmt::format("assets/vehicles/{}/{}", name, file);
        require(file_util::copy(source, Directory::Resource, vehicleFolder(name) + file, Directory::Documents),
                "cannot copy {}", source);
    }
    // Loading first keeps the vehicles already listed. The entry comes last, so a failed copy
    // lists nothing; installing a name twice lists it twice.
    GalleryList gallery = GalleryList::load();
    gallery.entries.push_back({.name = name});
    require(gallery.save(), "cannot list {}", name);
}

}  // namespace dz
