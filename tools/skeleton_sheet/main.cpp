// Draws skeletons in motion with the app's own renderer: a row of frames for each animation of each skeleton, and
// its setup pose for one that has none.
// A wheel or a tread gets one row, of its wheels turning on a tilted vehicle.
#include <algorithm>

#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "foundation/log.h"
#include "skeleton/animation/animation.h"
#include "skeleton/data/skeleton_data.h"
#include "skeleton/wheels/spine_driving_wheel.h"
#include "skeleton/wheels/spine_tread.h"

namespace dz {
namespace {

// Also the number of frames taken from an animation, so that one animation fills exactly one row.
constexpr int COLUMNS = 8;
constexpr double SHEET_PIXELS = 1600;
constexpr double CELL = 600;
/// Leaves room for jumps and glows.
constexpr double FILL = 0.7;
constexpr double BODY_TILT = -12;
constexpr double WHEEL_STEP = 50;
constexpr Color PAPER = Color::rgb(0x9fd4ff);

// Lays cells out on the engine's stage, left to right and row by row. Each add leaves `cells_` at
// a multiple of COLUMNS, so the next one starts a fresh row.
class Sheet {
public:
    void addSkeleton(const std::string& folder) {
        const std::string file = folder + "/export/skeleton.json";
        if (folder.starts_with(SpineConfig::COMPONENT_DIR)) return addRolling(file);
        // Added only to read the list of animations. It stays until the loop is done with its
        // data, then goes so that it isn't drawn in the sheet.
        auto& model = stage().add<SpineAnimation>(file);
        for (const AnimationRef& animation : model.skeletonData().animations) addAnimation(file, *animation);
        if (model.skeletonData().animations.empty()) addSetupPose(file);
        model.removeSelf();
    }

    bool save(const std::string& file) const {
        // A started row counts as whole: 17 cells give 3 rows, an area of 4800 by 1800 drawn at a
        // scale of 1/3.
        const Rect area = Rect::at({}, Vec2{COLUMNS, std::ceil(1.0 * cells_ / COLUMNS)} * CELL);
        return renderer().save(stage(), file, {area, SHEET_PIXELS / area.width(), PAPER});
    }

private:
    Group& nextCell() {
        Group& cell = stage().add<Group>();
        // The division is between integers, so cell 10 is column 2 of row 1, at (1500, 930).
        cell.setPosition(Vec2{cells_ % COLUMNS + 0.5, std::floor(cells_ / COLUMNS) + 0.55} * CELL);
        ++cells_;
        return cell;
    }

    static void fit(Group& cell) { cell.setScale(FILL * CELL / std::max(cell.width(), cell.height())); }

    void addAnimation(const std::string& file, const Animation& animation) {
        for (int column = 0; column < COLUMNS; ++column) {
            Group& cell = nextCell();
            auto& spine = cell.add<SpineAnimation>(file);
            // Measured before the animation plays, so that all frames of a row share one scale.
            fit(cell);
            spine.play(0, animation.name);
            // The end itself is left out, as it would repeat the start of a loop: 2 s give frames
            // from 0 to 1.75 s.
            spine.updateNow(animation.duration * column / COLUMNS * 1s);
            spine.stopUpdate();
        }
    }

    /// A skeleton without animations, such as a controller sticker's layers, gets one cell.
    void addSetupPose(const std::string& file) {
        Group& cell = nextCell();
        cell.add<SpineAnimation>(file).stopUpdate();
        fit(cell);
        // Skips the rest of the row: 17 becomes 24.
        cells_ = int(std::ceil(1.0 * cells_ / COLUMNS)) * COLUMNS;
    }

    void addRolling(const std::string& file) {
        for (int column = 0; column < COLUMNS; ++column) {
            Group& cell = nextCell();
            Group& body = cell.add<Group>();
            WheelSkeleton* spine = &cell.add<SpineTread>(file);
            // Only a tread has path constraints; without them the skeleton is loaded again as a
            // driving wheel.
            if (spine->skeletonData().pathConstraints.empty()) {
                spine->removeSelf();
                spine = &cell.add<SpineDrivingWheel>(file);
            }
            std::vector<Handle<DisplayObject>> wheels;
            spine->addToCar(cell, body, wheels);
            fit(cell);
            body.setRotation(BODY_TILT);
            for (const Handle<DisplayObject>& wheel : wheels) {
                // Turning the body doesn't place the wheels, so each is moved around the cell's
                // origin by the same angle.
                wheel->setPosition(wheel->position().rotatedDegrees(BODY_TILT));
                wheel->setRotation(WHEEL_STEP * column);
            }
        }
        engine().advance(100ms);
    }

    int cells_ = 0;
};

}  // namespace
}  // namespace dz

int main(int argc, char** argv) {
    using namespace dz;
    if (argc < 3) {
        fmt::print(stderr, "usage: skeleton_sheet OUT.png FOLDER...    such as assets/spine/shape2/dog\n");
        return 2;
    }
    try {
        // Declared before the engine so that it is destroyed after it.
        const ScratchFolder scratch;
        const Engine engine(EngineOptions::repeatable({}, scratch.path()));
        logger().setDebugMode(false);
        Sheet sheet;
        for (int i = 2; i < argc; ++i) sheet.addSkeleton(argv[i]);
        require(sheet.save(argv[1]), "cannot write {}", argv[1]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
