#include <map>
#include <set>

#include "config/layout.h"
#include "engine/display/text.h"
#include "engine/render/renderer.h"
#include "foundation/display/display_ext.h"
#include "support/engine/pixel_test.h"
#include "support/ui/ui_test.h"
#include "ui/buttons/button_group.h"
#include "ui/popups/calculater.h"
#include "ui/popups/loading.h"

namespace dz {
namespace {

constexpr Vec2 CORNER{100, 100};

using PopupTest = UiTest;

TEST_F(PopupTest, GrowsOutOfAPointAndBackAndTakesNoTouchesMeanwhile) {
    TransitionManager transMgr;
    addFloor();
    auto& popup = stage().add<PopupGroup>();
    popup.addDimmer(Color::grey(0, 0.5));
    auto& panel = ui::newButton(
        popup, {.image = image("/scene/common/next.png"), .position = {1000, 1000}, .onRelease = noting("button")});
    popup.extend(transMgr, panel, noting("open"));
    popup.popupFrom(CORNER, noting("done"));
    wait(150ms);
    tap(panel);
    wait(150ms);
    tap({1000, 1000});
    EXPECT_EQ(notes(), (Notes{"open", "done", "button"}));

    popup.onClose(noting("closed"));
    tap(panel);
    wait(300ms);
    tap({2000, 1000});
    EXPECT_EQ(notes(), Notes{"closed"});
    EXPECT_THAT(panel.position(), IsNear(CORNER));
}

TEST_F(PopupTest, SlidesInAndStaysBlockedWhenClosedOnTheWay) {
    TransitionManager transMgr;
    auto& popup = stage().add<PopupGroup>();
    popup.addDimmer(Color::grey(0, 0.5));
    auto& panel =
        ui::newButton(popup, {.rect = RectFace{{900, 900}}, .position = {1000, 1000}, .onRelease = noting("button")});
    popup.extend(transMgr, panel, noting("open"));
    popup.moveIn({.y = -1000, .time = 500ms, .curve = easing::linear});
    wait(250ms);
    EXPECT_THAT(panel.position(), IsNear(Vec2{1000, 0}, 70));
    wait(300ms);
    tap({1000, 1000});
    EXPECT_EQ(notes(), (Notes{"open", "button"}));

    popup.moveIn({.time = 100ms});
    popup.onClose(noting("closed"));
    wait(120ms);
    tap(panel);
    wait(200ms);
    EXPECT_EQ(notes(), Notes{"closed"});
}

TEST_F(PopupTest, AButtonMayRemoveItsOwnPopupUnderAnotherFinger) {
    addFloor();
    for (const ButtonType type : {ButtonType::Button, ButtonType::FocusButton}) {
        auto& popup = stage().add<PopupGroup>();
        popup.addDimmer({});
        const RectFace face{{200, 200}};
        ui::newButton(popup,
                      {.rect = face, .position = CORNER, .type = type, .onRelease = [&] { popup.removeSelf(); }});
        ui::newButton(popup, {.rect = face, .position = {900, 900}, .type = type, .onRelease = noting("other")});
        press({900, 900}, 1);
        tap(CORNER);
        lift(1);
        tap(CORNER);
        EXPECT_EQ(notes(), Notes{"floor"});
    }
}

TEST_F(PopupTest, TheCurtainRunsOnlyItsFirstCallbackAndBlocksUntilItHasGone) {
    addFloor();
    loading().destroy(noting("none up"));
    const Handle<Group> curtain = loading().start(noting("first"));
    EXPECT_EQ(&loading().start(noting("second")), curtain.get());
    tap(CORNER);
    wait(200ms);
    loading().destroy(noting("gone"));
    EXPECT_FALSE(loading().inLoading());
    tap(CORNER);
    wait(400ms);
    tap(CORNER);
    EXPECT_EQ(notes(), (Notes{"none up", "first", "gone", "floor"}));
    EXPECT_FALSE(curtain);
}

// What the curtain covers has its pictures handed over to GL a few a frame: asked to go while some are put off, the
// curtain stays fully up until a frame has put none off, and then fades as it would.
/// Puts up the curtain over more large pictures than a frame hands over to GL, and draws a frame.
Handle<Group> coverManyPictures() {
    auto& pictures = stage().add<Group>();
    for (int i = 0; i < 40; ++i) {
        Bitmap pixels(1024, 1024, Pixel{std::uint8_t(i), 90, 160, 255});
        pictures.add<RectShape>(Texture::fromBitmap(std::move(pixels)), layout().size()).setPosition(layout().center());
    }
    const Handle<Group> curtain = loading().start();
    renderer().drawFrame();
    return curtain;
}

TEST_F(PopupTest, TheCurtainStaysUntilThePicturesItCoversAreHandedOver) {
    const Handle<Group> curtain = coverManyPictures();
    ASSERT_GT(renderer().uploadsPutOff(), 0) << "the pictures went in at once";
    loading().destroy(noting("gone"));
    int framesPuttingOff = 0;
    for (int frame = 0; frame < 60 && curtain; ++frame) {
        const bool wasPuttingOff = renderer().uploadsPutOff() > 0;
        framesPuttingOff += wasPuttingOff;
        step();
        if (wasPuttingOff) {
            EXPECT_EQ(curtain->alpha(), 1) << "frame " << frame;
        }
        renderer().drawFrame();
    }
    EXPECT_GT(framesPuttingOff, 1);
    EXPECT_EQ(renderer().uploadsPutOff(), 0);
    EXPECT_EQ(notes(), (Notes{"gone"}));
}

// Pictures put off wait for the frames drawn after; an engine stepped without drawing, as the tools and tests run it,
// takes none in, and the curtain must not wait for them for ever.
TEST_F(PopupTest, TheCurtainDoesNotWaitForPicturesWhenNoFrameIsDrawn) {
    const Handle<Group> curtain = coverManyPictures();
    ASSERT_GT(renderer().uploadsPutOff(), 0) << "the pictures went in at once";
    loading().destroy(noting("gone"));
    wait(1s);
    EXPECT_FALSE(curtain);
    EXPECT_EQ(notes(), (Notes{"gone"}));
}

TEST_F(PopupTest, TheCurtainHidesEveryCornerOfATabletAndOfAPhone) {
    for (const char* device : {"ipad", "iphone"}) {
        restartEngine(*Device::named(device));
        loading().start();
        wait(400ms);
        const Bitmap screen =
            renderer().capture(stage(), {.area = Rect::around(layout().center(), layout().size() * 0.99)}).value();
        for (const int x : {0, screen.width() - 1}) {
            for (const int y : {0, screen.height() - 1})
                EXPECT_THAT(screen.at(x, y), Looks({0xcd, 0xef, 0xf8, 255})) << device;
        }
    }
}

class GateTest : public UiTest {
protected:
    void open() {
        gate = ui::createACalculater({noting("pass"), noting("after"), noting("close")});
        gate->popupFrom(CORNER);
        wait(300ms);
    }

    DisplayObject& part(const std::string& name) {
        DisplayObject* found = findChild(*gate->child(1).asGroup(), [&](auto& child) { return child.name() == name; });
        require(found, "the gate has no {}", name);
        return *found;
    }

    /// What the keys show, from the top left along the rows.
    std::string keypad() {
        std::string digits;
        for (int place = 1; place <= 9; ++place) {
            DisplayObject* label = findChild(*part(fmt::format("key{}", place)).asGroup(),
                                             [](DisplayObject& child) { return child.as<Text>(); });
            require(label, "key {} shows nothing", place);
            digits += label->as<Text>()->text();
        }
        return digits;
    }

    void type(const std::string& digits) {
        for (const char digit : digits) {
            DisplayObject* key = gate->keyShowing(digit);
            require(key, "no key shows {}", digit);
            tap(*key);
        }
    }

    Handle<Calculater> gate;
};

// Random keys must not open it: every answer has two digits, and a wrong one closes the gate.
TEST_F(GateTest, AsksForTwoDigitsAndClosesAfterAWrongAnswer) {
    std::set<std::string> asked;
    for (int round = 0; round < 20; ++round) {
        open();
        const std::string ask = gate->ask();
        asked.insert(ask);
        EXPECT_EQ(ask.size(), 2u) << ask;
        EXPECT_EQ(ask.find('0'), std::string::npos) << ask;
        // No product of the factors is 11, and a third key adds nothing.
        type("119");
        EXPECT_EQ(gate->answer(), "11");
        wait(350ms);
        type(ask);
        EXPECT_EQ(gate->answer(), "11");
        wait(350ms);
        EXPECT_EQ(notes(), (Notes{"after", "close"})) << ask;
        EXPECT_FALSE(gate);
    }
    EXPECT_GT(asked.size(), 5u);
}

// A child who knows the digits and types the same answer at every opening, or the last opening's answer again, passes
// as often as that answer is asked: no answer may be asked in more than 3 openings of 100. Every question shows two
// factors that give its answer, which has two different digits and no 0, the keypad having none.
TEST_F(GateTest, AsksEveryAnswerSeldomAndShowsFactorsThatGiveIt) {
    constexpr int OPENINGS = 5200;
    constexpr double MOST_ASKED = 0.03;
    const auto shown = [&](const std::string& name) { return std::stoi(part(name).as<Text>()->text()); };
    std::map<std::string, int> asked;
    for (int opening = 0; opening < OPENINGS; ++opening) {
        gate = ui::createACalculater({});
        const std::string ask = gate->ask();
        ++asked[ask];
        ASSERT_EQ(ask.size(), 2u) << ask;
        EXPECT_EQ(ask.find('0'), std::string::npos) << ask;
        EXPECT_NE(ask[0], ask[1]) << ask;
        EXPECT_EQ(shown("factor1") * shown("factor2"), std::stoi(ask)) << ask;
        gate->removeSelf();
    }
    for (const auto& [ask, times] : asked) EXPECT_LE(times, MOST_ASKED * OPENINGS) << ask;
    EXPECT_GE(asked.size(), 1 / MOST_ASKED);
}

// The question reads from left to right, evenly spaced, whether the second factor has one digit or two: a second digit
// must not crowd the operator or the equals sign, but leave about the room that the first factor leaves the operator.
TEST_F(GateTest, SpacesTheQuestionEvenlyWhateverTheWidthOfTheSecondFactor) {
    constexpr double LEAST_SHARE = 0.9;
    std::set<std::size_t> widths;
    for (int opening = 0; opening < 200; ++opening) {
        gate = ui::createACalculater({});
        const Rect first = part("factor1").contentBounds(), second = part("factor2").contentBounds(),
                   sign = part(image("/scene/calculater/add.png")).contentBounds(),
                   equals = part(image("/scene/calculater/equal.png")).contentBounds();
        const std::string shown = part("factor2").as<Text>()->text();
        widths.insert(shown.size());
        const double room = sign.xMin - first.xMax;
        EXPECT_GT(room, 0) << shown;
        EXPECT_GE(second.xMin - sign.xMax, LEAST_SHARE * room) << shown;
        EXPECT_GE(equals.xMin - second.xMax, LEAST_SHARE * room) << shown;
        gate->removeSelf();
    }
    EXPECT_EQ(widths, (std::set<std::size_t>{1, 2}));
}

// The keys show the nine digits in a new order at each opening, so that any two places that a child taps show two
// digits drawn afresh: two distinct places show the answer one time in 72, the same place twice never. Just one pair
// of places shows it at each opening, since its digits differ.
TEST_F(GateTest, ShowsTheDigitsInANewOrderAtEachOpeningSoThatNoTwoPlacesPassOften) {
    constexpr int OPENINGS = 1440;
    constexpr double MOST_PASSING = 0.03;
    std::set<std::string> orders;
    std::map<std::pair<int, int>, int> passing;
    for (int opening = 0; opening < OPENINGS; ++opening) {
        gate = ui::createACalculater({});
        const std::string digits = keypad();
        ASSERT_TRUE(std::ranges::is_permutation(digits, std::string("123456789"))) << digits;
        orders.insert(digits);
        for (int first = 0; first < 9; ++first) {
            for (int second = 0; second < 9; ++second)
                passing[{first, second}] += std::string{digits[first], digits[second]} == gate->ask();
        }
        gate->removeSelf();
    }
    EXPECT_GT(orders.size(), 0.99 * OPENINGS);
    int total = 0;
    for (const auto& [places, passed] : passing) {
        const auto& [first, second] = places;
        EXPECT_LE(passed, first == second ? 0 : MOST_PASSING * OPENINGS)
            << "places " << first + 1 << ", " << second + 1;
        total += passed;
    }
    EXPECT_EQ(total, OPENINGS);
}

TEST_F(GateTest, PassesTheRightAnswer) {
    for (int round = 0; round < 20; ++round) {
        open();
        const std::string ask = gate->ask();
        type(ask.substr(0, 1));
        wait(500ms);
        EXPECT_EQ(notes(), Notes{});
        type(ask.substr(1));
        wait(150ms);
        EXPECT_EQ(notes(), (Notes{"pass", "after"})) << ask;
        EXPECT_FALSE(gate);
    }
}

TEST_F(GateTest, FitsAPhoneAndClosesAfterItsAnimation) {
    restartEngine(*Device::named("phone"));
    open();
    EXPECT_EQ(gate->child(1).xScale(), 1.35);
    const Rect panel = gate->child(1).contentBounds();
    EXPECT_EQ(panel.intersected(layout().SCREEN_BOUNDS), panel);
    tap(part(image("/scene/calculater/close.png")));
    wait(200ms);
    EXPECT_EQ(notes(), Notes{});
    wait(100ms);
    EXPECT_EQ(notes(), (Notes{"after", "close"}));
    EXPECT_FALSE(gate);
}

}  // namespace
}  // namespace dz
