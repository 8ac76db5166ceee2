/*
 * Lays the model's slot classes out as a scrolling row of cards and lets the page's CourseDrag
 * make and take the piece when a card is dragged out. The drag calls updateCard after a drop or a
 * discard: a card whose class has no free slot left disappears, the row closes up, and the page
 * learns whether it may go on. A second row, built by the same function, serves as the shadows and
 * is brought into line with the cards on each frame.
 */
#include "editor/course/course_build_toolbar.h"

#include <algorithm>

#include "bricks/catalogue/config.h"
#include "bricks/views/piece_factory.h"
#include "config/platform.h"
#include "editor/course/course_build.h"
#include "editor/course/course_drag.h"
#include "editor/course/course_template.h"
#include "editor/draw_scene.h"
#include "editor/palettes/palette.h"
#include "editor/placing.h"
#include "ui/lists/drag_scroll_list.h"

namespace dz {
namespace {

constexpr double MIN_TOUCH = 130;
/// A phone's is in design units.
constexpr ListPadding PHONE_PADDING{135, 140}, TABLET_PADDING{30, 30};
constexpr double CARD_DROP = 20;
/// Cards that leave this much of the screen's width free do not scroll.
constexpr double SPARE_WIDTH = 30;
constexpr Millis ROLL_DELAY = 800ms;
constexpr Millis ROLL_TIME = 200ms;
constexpr Millis CLOSE_UP_TIME = 200ms;

enum class Run { Bricks, Equipment, Stickers, Wheels };

// The order of the Run values is the order of the row. A directory other than "blocks" and
// "equips" counts as stickers.
Run runOf(const SlotClass* slots) {
    const std::string directory = brickField(slots->name, DIRECTORY_FIELD);
    if (directory == "blocks") return Run::Bricks;
    if (directory != "equips") return Run::Stickers;
    return brickField(slots->name, KIND_FIELD) == Catalogue::wheel ? Run::Wheels : Run::Equipment;
}

}  // namespace

CourseBuildToolbar::CourseBuildToolbar(CourseBuild& page) : Toolbar(page.scene(), true), page_(page) {
    auto& layer = layoutGroup().add<Group>();
    layer.setName("palette");
    cards_ = loadBlocksByGroup(layer);
    shadowLayer_ = &agentGroup().add<Group>();
    // Both rows come from the same classes in the same order, so an index means the same card in
    // each; enterFrame relies on that.
    shadows_ = loadBlocksByGroup(*shadowLayer_);

    const ListPadding padding =
        pf().isPhone() ? ListPadding{ppi(PHONE_PADDING.leading), ppi(PHONE_PADDING.trailing)} : TABLET_PADDING;
    list_ = &createScrollView(layoutGroup(), {layout().RW, base().height()}, padding, layer, CARD_DROP);
    list_->attachNewCardRender([this](DisplayObject& card) {
        return page_.drag().createPiece(*std::ranges::find(cards_, &card, &Card::view)->slots);
    });
    list_->dealWithSpecialDrag(
        [this](DisplayObject& piece, const CardTouch& began) { page_.drag().takeNew(*piece.as<Piece>(), began); });
    list_->render();
    list_->setPosition(base().position());
    list_->roll(ROLL_DELAY, ROLL_TIME);
    startShadows();
}

std::vector<CourseBuildToolbar::Card> CourseBuildToolbar::loadBlocksByGroup(Group& layer) const {
    std::vector<const SlotClass*> classes;
    for (const SlotClass& slots : page_.model().classifiedObjects()) classes.push_back(&slots);
    // The sort is stable, so within a run the classes keep the model's order.
    std::ranges::stable_sort(classes, {}, runOf);

    std::vector<Card> cards;
    double left = 0;
    for (const SlotClass* slots : classes) {
        DisplayObject* icon = createBlockIcon2(layer, slots->name);
        if (!icon) continue;
        Group& card = wrapInTouchArea(*icon, icon->size() * icon->scaleXY(), MIN_TOUCH);
        card.setName(slots->name);
        // A card's x is its centre: widths of 130 and 150 give 65, and 205 plus one interval.
        card.setX(left + card.width() / 2);
        left += card.width() + Catalogue::courseInterval;
        cards.push_back({slots, &card, card.width()});
    }
    layer.setScale(layout().IPAD_PRO);
    // A row centred on x = 400 at scale 0.5 moves to -200, which brings its centre to 0.
    layer.setPosition(-layer.localBounds().value_or(Rect{}).center() * layer.xScale());
    return cards;
}

void CourseBuildToolbar::updateCard(const SlotClass& slots) {
    const Card& card = *std::ranges::find(cards_, &slots, &Card::slots);
    const bool isWanted = slots.firstFree() != nullptr;
    // closeUpCards changes the list's end margin on each call, so a card that already stands as
    // wanted must not get that far.
    if (card.view->isVisible() == isWanted) return;
    card.view->setVisible(isWanted);
    closeUpCards(card);
    page_.setCanGoToNextStep(std::ranges::none_of(cards_, [](const Card& each) { return each.view->isVisible(); }));
}

void CourseBuildToolbar::closeUpCards(const Card& changed) {
    // Hidden cards get a position but take no room. With widths of 130, 150 and 130, hiding the
    // second moves the third from 345 plus two intervals to 195 plus one.
    double left = 0;
    for (const Card& card : cards_) {
        const double x = left + card.width / 2;
        // A slide from an earlier change may still be heading for an outdated place.
        scene().transMgr.cancel(*card.view);
        if (&card == &changed) {
            // The changed card is put in place at once, so that it appears in its gap instead of
            // sliding there.
            card.view->setX(x);
        } else {
            scene().transMgr.add(*card.view, {.time = CLOSE_UP_TIME, .x = x});
        }
        if (card.view->isVisible()) left += card.width + Catalogue::courseInterval;
    }

    // The list still measures the whole row, so its end margin makes up for the cards that have gone.
    const double scale = list_->handleGroup().xScale();
    const double room = (changed.width + Catalogue::courseInterval) * scale;
    list_->getPadding().trailing += changed.view->isVisible() ? room : -room;
    list_->scrollToProperPosition(true);
    // On a screen 1000 wide, a row of 980 scrolls and one of 960 does not.
    list_->setListScrollable(left * scale > layout().RW - SPARE_WIDTH);
}

void CourseBuildToolbar::enterFrame() {
    alignCopy(*shadowLayer_, list_->handleGroup());
    for (size_t i = 0; i < cards_.size(); ++i) {
        const DisplayObject& card = *cards_[i].view;
        DisplayObject& shadow = *shadows_[i].view;
        // This has to compare before the copy below, after which the two would match and no redraw
        // would be asked for.
        if (shadow.position() != card.position() || shadow.isVisible() != card.isVisible()) redrawShadows();
        shadow.setPosition(card.position());
        shadow.setVisible(card.isVisible());
    }
}

}  // namespace dz
