/*
 * Tries the shipped pieces on the code that builds them: every piece is created in four load
 * types, and those with a spine animation are started and stopped while their picture is compared
 * with the one at rest. The names come from the packaged image list, so a piece added there is
 * tested without a change here.
 */
#include "app/registries/registries.h"
#include "bricks/attachments/train_attachment_manager.h"
#include "bricks/catalogue/config.h"
#include "bricks/storage/data_loader.h"
#include "engine/render/renderer.h"
#include "foundation/storage/assets_manager.h"
#include "graphics/image.h"
#include "support/engine/engine_test.h"

namespace dz {
namespace {

class ShippedPieces : public EngineTest {
protected:
    ShippedPieces() { fillRegistries(); }
};

/// Every piece that has a picture in the editor's set; the coloured ones in white.
std::vector<std::string> allPieces() {
    std::vector<std::string> names;
    for (const auto& [path, size] : readPackagedJson(Image::IMAGE_INFO_FILE).members()) {
        const std::string name = std::filesystem::path(path).stem();
        // A picture counts only at the exact path that getBlockPath gives for its name, so one
        // with the same stem in another folder is passed over.
        if (name.find('-') != name.npos && path == getBlockPath(name)) names.push_back(name);
    }
    return names;
}

/// The largest difference in any channel of any pixel.
int difference(const Bitmap& a, const Bitmap& b) {
    // Pixels (10, 20, 30) and (10, 28, 25) differ by 8, the largest of 0, 8 and 5. Alpha is not
    // compared, and both bitmaps must have the same size.
    int largest = 0;
    for (int i = 0; i < a.width() * a.height(); ++i) {
        const Pixel p = a.data()[i], q = b.data()[i];
        largest = std::max({largest, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
    }
    return largest;
}

// The loader leaves out what it cannot build without a word, so a missing file would lose a child's piece.
TEST_F(ShippedPieces, EachCanBeLoadedInEveryWay) {
    const std::vector<std::string> names = allPieces();
    // Without this, a filter that let nothing through would leave the loops empty and the test
    // green.
    ASSERT_GT(names.size(), 300u);
    using enum LoadType;
    for (const LoadType type : {Edit, Save, Capture, Course}) {
        const DataLoader loader(stage(), {}, type);
        for (const std::string& name : names) {
            const BlockType kind = getBlockType(name);
            EXPECT_NO_THROW(kind == BlockType::Block
                                ? loader.createBlock(loader.getView(), name, catalogue().cellSize())
                                : loader.createWheelOrPaster(loader.getView(), name, kind))
                << name;
            loader.getView().removeChildren();
        }
    }
}

TEST_F(ShippedPieces, EachLightAndMovingStickerComesAliveAndGoesBackToRest) {
    // A difference of 8 still counts as rest, and 9 as movement.
    constexpr int LISTED_SKELETONS = 12, NOTICEABLE = 8;
    int tried = 0;
    for (const std::string& name : allPieces()) {
        const auto definition = attachmentTable().get(name);
        if (!definition || definition->spine.empty()) continue;
        ++tried;
        TrainAttachment& live = attachmentTable().createByName(stage(), nullptr, name, getBlockPath(name));
        // At 0.1 pixels per unit, one pixel covers ten units.
        const CaptureOptions sight{.area = Rect::around({}, {900, 900}), .pixelsPerUnit = 0.1, .background = {0, 0, 0}};
        const Bitmap atRest = renderer().capture(live, sight).value();
        const auto change = [&] { return difference(renderer().capture(live, sight).value(), atRest); };

        live.startPlay();
        wait(200ms);
        EXPECT_GT(change(), NOTICEABLE) << name;
        live.stopPlay();
        wait(300ms);
        EXPECT_LE(change(), NOTICEABLE) << name;
        live.clearSelf();
    }
    EXPECT_GE(tried, LISTED_SKELETONS);
}

}  // namespace
}  // namespace dz
