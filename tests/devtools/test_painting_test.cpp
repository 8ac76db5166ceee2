/*
 * Tries the painting page first with a scripted session and then with long random play by three
 * fingers. The toolbar sets the brush name, colour and scale on one canvas manager, and both
 * canvases paint with them. Either test ends by removing the page and running a few frames before
 * it looks for what was left behind.
 */
#include "devtools/test_painting.h"

#include "editor/scaling/scale_slider.h"
#include "engine/input/touches.h"
#include "support/engine/engine_test.h"
#include "support/engine/find_objects.h"

namespace dz {
namespace {

class TestPaintingTest : public EngineTest {
protected:
    // The cast to a reference throws if the object is of another class, so no caller has to check
    // for null.
    ManagedCanvas& canvas(std::string_view name) { return dynamic_cast<ManagedCanvas&>(shown(name)); }
};

TEST_F(TestPaintingTest, OneBrushFromTheToolbarPaintsBothCanvases) {
    const auto page = TestBase::create<TestPainting>();
    CanvasManager& manager = page->manager();
    EXPECT_EQ(manager.brushName, "brushMarker");
    // Compares only the six digits of red, green and blue and leaves out what follows them.
    EXPECT_EQ(manager.brushColor.toHex().substr(0, 6), "00ccff");
    EXPECT_NEAR(manager.brushScale, 0.7, 1e-9);

    ManagedCanvas& plain = canvas("painting_plain");
    ManagedCanvas& turned = canvas("painting_turned");
    drag(plain.contentBounds().center(), plain.contentBounds().center() + Vec2{200, 80});
    EXPECT_GT(plain.texture().cache().numChildren(), 10);
    tap(shown("ffde00_2.png"));
    EXPECT_EQ(manager.brushColor.toHex().substr(0, 6), "ffde00");
    drag(turned.contentBounds().center(), turned.contentBounds().center() + Vec2{-150, 120});
    EXPECT_GT(turned.texture().cache().numChildren(), 10);

    tap(shown("eraser.png"));
    EXPECT_EQ(manager.brushName, "brushEraser");
    EXPECT_FALSE(page->toolbar().brushes().button(1).selected());
    // Picking a colour while the eraser is in use also brings the marker back.
    tap(shown("da0501_4.png"));
    EXPECT_EQ(manager.brushName, "brushMarker");
    EXPECT_TRUE(page->toolbar().brushes().button(3).selected());

    Group& thumb = page->toolbar().slider().top();
    // Pulls far beyond the slider's end, so the scale must stop at its lower limit.
    drag(thumb.contentBounds().center(), thumb.contentBounds().center() + Vec2{0, -2000});
    EXPECT_NEAR(manager.brushScale, 0.2, 1e-9);

    // Any group would do here; what counts is that clear() drops the reference.
    page->toolbar().setOnCourseButton(thumb);
    EXPECT_EQ(page->toolbar().onCourseButton.get(), &thumb);
    page->toolbar().clear();
    EXPECT_FALSE(page->toolbar().onCourseButton);
    page->removeSelf();
    step(2);
    // The manager can still be asked, since `page` owns the page object after it has left the
    // stage.
    EXPECT_TRUE(manager.canvasList().empty());
}

TEST_F(TestPaintingTest, RandomFingersLeaveNoListenerBehind) {
    struct Case {
        const char* experiment;
        int frames;
    };
    for (const Case& each : {Case{"manager", 20000}, Case{"canvases", 6000}, Case{"handlers", 6000}}) {
        const auto page = TestBase::create<TestPainting>(DevPageOptions{.experiment = each.experiment});
        const Rect box = stage().contentBounds();
        // The fixed seed makes each run repeat the same strokes.
        Random random(33);
        // Frames until each finger lifts; 0 means that it is up.
        std::array<int, 3> framesLeft{};
        for (int frame = 0; frame < each.frames; ++frame) {
            for (int finger = 0; finger < 3; ++finger) {
                if (framesLeft[finger] > 0) {
                    const Vec2 at = *touches().fingerPosition(finger);
                    touches().move(finger, at + Vec2{random.between(-40, 40), random.between(-40, 40)});
                    if (--framesLeft[finger] == 0)
                        random.chance(0.1) ? touches().cancel(finger) : touches().release(finger);
                } else if (random.chance(finger == 0 ? 0.2 : 0.01)) {
                    // The first finger comes down far more readily than the others, so single
                    // strokes are common and overlapping ones rarer.
                    Vec2 at{random.between(box.xMin, box.xMax), random.between(box.yMin, box.yMax)};
                    // A press near the close button could end the page in the middle of the run.
                    if (shown(TestBase::CLOSE_NAME).contentBounds().grown(100).contains(at)) continue;
                    touches().press(finger, at);
                    framesLeft[finger] = random.integer(1, 90);
                }
            }
            step();
            // Fingers may be down at this moment, so canvases can go in mid-stroke.
            if (frame == 18000) page->manager().clear();  // on "manager" alone
        }
        touches().cancelAll();
        step();
        if (each.frames > 18000) {
            EXPECT_TRUE(page->manager().canvasList().empty());
        }
        // Asks for a long range of ids, as a focus left behind may belong to a touch that ended
        // long ago.
        for (TouchId id = 1; id < 20000; ++id) ASSERT_FALSE(touches().focusOf(id)) << each.experiment << " " << id;
        page->removeSelf();
        step(2);
        EXPECT_FALSE(timers().activeCount()) << each.experiment;
    }
}

}  // namespace
}  // namespace dz
