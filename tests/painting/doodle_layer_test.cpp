/*
 * Runs one doodle from its creation to its done button, with the layer coming from a hook that the
 * fixture fills. The fixture starts a level with one object and names the group for new layers;
 * the test then executes the actions, draws with a drag and reads the pixels back. The order
 * matters: the hook must be filled before a Doodle is made, and the completion must be set up
 * before the done button is tapped.
 */
#include "painting/doodle_layer.h"

#include "actions/doodle/doodle.h"
#include "config/layout.h"
#include "engine/render/bitmap.h"
#include "engine/render/renderer.h"
#include "level/action/action_registry.h"
#include "painting/canvas_manager.h"
#include "support/actions/level_test.h"
#include "support/engine/find_objects.h"

namespace dz {
namespace {

class DoodleLayerTest : public LevelTest {
protected:
    DoodleLayerTest() {
        // As the app fills it.
        drawLayerMaker() = [](Group& parent, LevelContext& ctx, const std::string& config,
                              DisplayObject& object) -> DrawLayer& {
            return parent.add<DoodleLayer>(ctx, config, object);
        };
        start({{"pond"}});
        level().ensure<DrawLayerHost>().drawLayerGroup = layers;
    }
    // The hook outlives the fixture, so it is emptied here; otherwise the next test would inherit
    // this maker.
    ~DoodleLayerTest() override { drawLayerMaker() = {}; }

    Group& layers = stage().add<Group>();
};

TEST_F(DoodleLayerTest, TheChildDrawsOnTheLayerAndItsDoneButtonRunsTheCompletion) {
    const auto doodle = ActionRegistry::makeUnlisted<Doodle>(
        "doodle", {.ctx = level(), .target = object("pond"), .properties = {{"config", std::string("other/hippo")}}});
    DrawLayer& layer = doodle->drawLayer();
    EXPECT_FALSE(layer.isVisible());
    EXPECT_EQ(level().ensure<DrawLayerHost>().drawLayers.size(), 1u);
    ActionRegistry::makeUnlisted<DoodleComplete>(
        "doodle_complete",
        {.ctx = level(), .target = object("pond"), .properties = {{"order", std::string("{note,text=drawn}")}}})
        ->execute();

    doodle->execute();
    EXPECT_FALSE(host.controllable);
    wait(600ms);
    EXPECT_TRUE(layer.isVisible());
    EXPECT_DOUBLE_EQ(layer.alpha(), 1);

    const Vec2 middle = layout().center();
    drag(middle - Vec2{300, 0}, middle + Vec2{300, 100}, 300ms);
    auto& drawing = dynamic_cast<DoodleLayer&>(layer);
    EXPECT_TRUE(drawing.manager().haveBeenDrawed());
    const Bitmap canvas = renderer().capture(*findNamed("doodle_canvas", layer)).value();
    int crayon = 0;
    // Reads every second pixel of every second row, a quarter of them all. At one pixel per unit
    // the stroke has about 600 x 24 = 14400 pixels, so some 3600 samples, far above the 200 asked
    // for.
    for (int y = 0; y < canvas.height(); y += 2) {
        for (int x = 0; x < canvas.width(); x += 2) {
            const Pixel pixel = canvas.at(x, y);
            crayon += pixel.a > 100 && pixel.b > 180 && pixel.r < 120;
        }
    }
    // A stroke some 600 units long and a couple of dozen wide, in whatever pixels the screen has.
    EXPECT_GT(crayon, 200);

    tap(shown("doodle_done"));
    EXPECT_FALSE(layer.isVisible());
    EXPECT_EQ(notes(), "drawn");
}

}  // namespace
}  // namespace dz
