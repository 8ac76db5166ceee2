// The mini-games in which the child drags pieces from a strip at the bottom of the screen onto their places.
#include "actions/mini_games/matching_games.h"

#include "actions/mini_games/configs/match_tables.h"
#include "actions/mini_games/game_steps.h"
#include "actions/mini_games/tools/card_pickers.h"
#include "config/layout.h"
#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "foundation/display/fitting.h"
#include "foundation/time/entrances.h"
#include "graphics/image.h"
#include "level/action/helper.h"
#include "level/context/level_context.h"
#include "level/host/game_sound_manager.h"
#include "ui/lists/drag_scroll_list.h"

namespace dz {
namespace {

using game_steps::run;

constexpr Millis SLIDE_TIME = 300ms;
/// How far below its whole height a strip's centre stands: the brick strips show their rim, the card strips hide the
/// foot of their tray.
constexpr double BRICK_LIFT = 20;
constexpr double CARD_LIFT = 185;
constexpr std::size_t MOST_SHAPES = 5;
constexpr Millis DEPARTURE_DELAY = 1000ms;
constexpr const char* TRAIN_MOVE = "minigame_train_move";
constexpr const char* TRAIN_GO =
    "lh_joint_ctrl,pattern=wheel_joint,isMotorEnabled=bool#true,maxMotorTorque=int#300000,motorSpeed=float#-300";
constexpr const char* TRAIN_HALT =
    "lh_joint_ctrl,delay=50,pattern=wheel_joint,isMotorEnabled=bool#false,motorSpeed=float#0";

std::vector<Handle<DisplayObject>> shuffled(std::vector<Handle<DisplayObject>> objects) {
    engine().random().shuffle(objects);
    return objects;
}

double cardBaseWidth() {
    return images().requireImageInfo(CARD_BASE).x;
}

/// Scales the object, as large as fits, to a size in its parent's space.
void fitInParent(DisplayObject& object, Vec2 size) {
    const Vec2 own = object.size();
    if (own.x <= 0 || own.y <= 0) return;
    // The smaller ratio keeps the proportions and stays within both sides: 200 x 100 into 50 x 50
    // gives min(0.25, 0.5) = 0.25.
    object.setScale(std::min(size.x / own.x, size.y / own.y));
}

Vec2 sizeInParent(const DisplayObject& object) {
    // A mirrored object has a negative scale, which must not turn into a negative size.
    return object.size() * Vec2{std::abs(object.xScale()), std::abs(object.yScale())};
}

/// A card in the level that shows the pair's first picture, and its second once it is matched. A number shows its
/// numeral alone.
Group& createCard(Group& parent, const ShapePair& pair, bool isNumber) {
    Group& card = parent.add<Group>();
    SizedImage& shade = images().newImageRect(card, pair[0]);
    if (isNumber) return card;
    SizedImage& shape = images().newImageRect(card, pair[1]);
    // Width and height are scaled apart, so that the shape covers the shade exactly even if the
    // pictures differ in size.
    shape.setScaleXY(shade.size() / shape.size());
    shape.setVisible(false);
    return card;
}

/// "num1" is dropped in "1".
std::string regionIdOf(std::string slotId) {
    // Each "num" is cut out, wherever it stands, so "num12" gives "12".
    for (std::size_t at; (at = slotId.find("num")) != std::string::npos;) slotId.erase(at, 3);
    return slotId;
}

}  // namespace

// ToyBrick.

ToyBrick::ToyBrick(GodotLoader& loader, LevelContext& ctx, const MiniGameSetup& setup)
    : ToyBrick(loader, ctx, setup, Unbuilt{}) {
    adoptPicker(view().add<BrickPicker>(*this, shuffled(setup.objects)));
}

// Leaves the strip out, since the subclasses need different pickers; a constructor that delegates
// here has to finish with adoptPicker().
ToyBrick::ToyBrick(GodotLoader& loader, LevelContext& ctx, const MiniGameSetup& setup, Unbuilt)
    : MiniGameBase(loader, ctx), gameEndObject(setup.endObject), where_(setup.where) {
    // Checked in the base, before MatchRoad's own initialisers call front() on the same list.
    require(!setup.objects.empty(), "mini-game of {}: it has nothing to match", where_);
}

void ToyBrick::adoptPicker(BrickPicker& picker) {
    pickerView_ = &picker;
    // Stored before hide(), which reckons the strip's hidden place from it.
    picker.initPos = picker.position();
    hide();
}

bool ToyBrick::isPickerIn() const {
    const auto* flag = pickerView_ ? pickerView_->find<TransFlag>() : nullptr;
    return flag && flag->isShown;
}

void ToyBrick::show() {
    if (!pickerView_) return;
    pickerView_->setVisible(true);
    objectTransIn(*pickerView_, {.time = SLIDE_TIME, .y = pickerView_->initPos.y, .transMgr = &transMgr});
}

void ToyBrick::hide() {
    if (!pickerView_) return;
    objectTransOut(
        *pickerView_,
        {.time = SLIDE_TIME, .y = pickerView_->initPos.y + pickerView_->contentHeight(), .transMgr = &transMgr});
}

void ToyBrick::stop() {
    hide();
    MiniGameBase::stop();
}

void ToyBrick::playerTrigger() {
    game_steps::fireEnd(*this, gameEndObject, where_);
}

void ToyBrick::placeAndShow(double lift) {
    BrickPicker& picker = *pickerView_;
    // With the screen's bottom at 1000, a strip drawn 200 high at scale 0.5 and a lift of 185, the
    // centre comes to 1000 - 100 + 92.5 = 992.5.
    const Layout& screen = layout();
    // The hidden foot is measured on the strip as it is drawn, so that a strip scaled down keeps its cells in view.
    picker.initPos.y = screen.B - picker.contentHeight() / 2 + lift * picker.yScale();
    // A strip in view may still be sliding, so the slide is cancelled before the new place is set;
    // otherwise it would go on to its old target.
    if (isPickerIn()) {
        // Already there: it only takes its new place, and stays in view.
        transMgr.cancel(picker);
        picker.setY(picker.initPos.y);
        return;
    }
    picker.setY(screen.B + picker.contentHeight());
    // Has to be named in full: a plain show() would reach the subclass's override, which calls
    // placeAndShow() again without end.
    ToyBrick::show();
}

void ToyBrick::showCards(const DisplayObject& defaultCard, double initWidth) {
    BrickPicker& picker = *pickerView_;
    // Restored before measuring, so that the width and the scaling of the shapes do not build on
    // an earlier show().
    picker.restoreFirstState();
    // The card's growth since it was built gives the camera's zoom: 120 now against 100 then makes
    // s 1.2, and a strip of 1000 comes to w = 1200.
    double s = defaultCard.contentWidth() / initWidth;
    const double w = picker.contentWidth() * s;
    const double screenWidth = layout().RW;
    if (w > screenWidth) {
        // The strip shrinks to the screen, and its shapes keep their size.
        s *= screenWidth / w;
        // On a screen 960 wide, s falls to 1.2 * 0.8 = 0.96, and the shapes are scaled by 1200 /
        // 960 = 1.25, which brings them back to 1.2.
        for (const Handle<DisplayObject>& cell : picker.cellsList()) {
            cell->as<Group>()->child(1).scale(w / screenWidth, w / screenWidth);
        }
    }
    picker.setScale(s);
    placeAndShow(CARD_LIFT);
}

// MatchRoad.

MatchRoad::MatchRoad(GodotLoader& loader, LevelContext& ctx, const MiniGameSetup& setup)
    : ToyBrick(loader, ctx, setup, Unbuilt{}),
      default_(setup.objects.front()),
      initWidth_(setup.objects.front()->contentWidth()) {
    adoptPicker(view().add<BrickPicker>(*this, shuffled(setup.objects), BrickPicker::Fit::Screen));
}

void MatchRoad::show() {
    // Without the reference object, or with a width of zero to divide by, there is no zoom to
    // follow, and the strip slides in as it is.
    if (!default_ || initWidth_ <= 0) return ToyBrick::show();
    BrickPicker& picker = pickerView();
    picker.restoreFirstState();
    // How far the camera has zoomed since the game was made.
    const double s = default_->contentWidth() / initWidth_;
    DragScrollList& list = picker.picker();
    list.setScale(s);
    const BrickPicker::FirstState& first = picker.firstState();
    DisplayObject& background = picker.background();
    if (s < 1) {
        background.setScaleXY(first.backgroundScale * Vec2{1, s});
        // Zoomed out, the cells spread evenly over the screen's width, and the list as wide as the screen shows them.
        // A lone cell stays where it is.
        const Layout& screen = layout();
        // The list is itself scaled by s, so its width is divided by it: 1000 / 0.5 = 2000 of its
        // own units show as 1000.
        list.setWidth(screen.RW / s);
        const std::vector<Handle<DisplayObject>>& cells = picker.cellsList();
        if (cells.size() > 1) {
            double widths = 0;
            for (const Handle<DisplayObject>& cell : cells) widths += cell->contentWidth();
            // There is a gap before, between and after the cells: three of 100 on a width of 1000
            // leave (1000 - 300) / 4 = 175, and their left edges lie 175, 450 and 725 from the
            // screen's left.
            const double gap = (screen.RW - widths) / static_cast<double>(cells.size() + 1);
            double left = screen.L + gap;
            for (const Handle<DisplayObject>& cell : cells) {
                const double width = cell->contentWidth();
                const Group& row = *cell->parent();
                // The gaps are reckoned on the screen but a cell's x is in its row's space, so the
                // place is converted there and back; the y just passes through.
                const Vec2 centre = row.localToContent(cell->position());
                cell->setX(row.contentToLocal({left + width / 2, centre.y}).x);
                left += width + gap;
            }
        }
        list.setListScrollable(false);
    } else {
        background.setScaleXY(first.backgroundScale * s);
    }
    placeAndShow(BRICK_LIFT);
}

// Match.

Match::Match(GodotLoader& loader, LevelContext& ctx, const MiniGameSetup& setup)
    : ToyBrick(loader, ctx, setup, Unbuilt{}) {
    goals_ = setup.objects;
    // A copy, since the table is shared and the shuffle and the cut would change it for other
    // games.
    ShapeGroup pairs = trainMatchList().at("flat_shape").front();
    engine().random().shuffle(pairs);
    pairs.resize(std::min(pairs.size(), MOST_SHAPES));
    const int n = static_cast<int>(pairs.size());

    std::vector<MatchItem> items;
    for (const ShapePair& pair : pairs) items.push_back({.path = pair[1], .contentWidth = cardBaseWidth()});
    // One pair may come for several goals, and another for none.
    for (const Handle<DisplayObject>& goal : goals_) {
        // With five pairs and three goals the draws may be 2, 2 and 0: piece 2 then fits two
        // goals, piece 0 one, and the other three pieces match nothing.
        const int r = engine().random().integer(0, n - 1);
        Group& card = createCard(*goal->parent(), pairs[r], false);
        card.setPosition(goal->position());
        fitInParent(card, sizeInParent(*goal));
        goal->ensure<MatchGoal>() = {false, card.handle()};
        items[r].matches.push_back(goal);
        items[r].card = card.handle();
    }
    // Pieces that no goal drew have no card, so the first one with a card becomes show()'s measure
    // of the zoom. It is picked before the items are moved into the picker.
    for (const MatchItem& item : items) {
        if (!item.card) continue;
        defaultCard_ = item.card;
        initWidth_ = item.card->contentWidth();
        break;
    }
    engine().random().shuffle(items);
    adoptPicker(view().add<MatchPicker>(*this, std::move(items)));
}

void Match::show() {
    if (defaultCard_ && initWidth_ > 0) return showCards(*defaultCard_, initWidth_);
    placeAndShow(CARD_LIFT);
}

void Match::checkPassed(DisplayObject& goal) {
    MatchGoal& state = goal.ensure<MatchGoal>();
    state.isCheckPassed = true;
    if (state.matchView) showMatchedShape(*state.matchView);
    hide();
    MiniGameBase::playerTrigger(goal);
}

// TrainMatch.

TrainMatch::TrainMatch(GodotLoader& loader, LevelContext& ctx, const MiniGameSetup& setup)
    : TrainMatch(loader, ctx, setup, "flat_shape") {
    // Checked here and not in the shared constructor, because StoneMatch sends no train off and so
    // needs no tail.
    require(trainTail, "mini-game of {}: no object is marked ext_id=train_tail", where());
}

TrainMatch::TrainMatch(GodotLoader& loader, LevelContext& ctx, const MiniGameSetup& setup, std::string matchType)
    : ToyBrick(loader, ctx, setup, Unbuilt{}), matchType_(std::move(matchType)) {
    goals_ = setup.objects;
    const bool isNumber = matchType_ == "number";
    // Numbers are no type of the train table; they have their own pairs.
    const ShapeGroup& group =
        isNumber ? matchImagesList().at("number") : engine().random().pick(trainMatchList().at(matchType_));
    const int n = static_cast<int>(group.size());
    require(n >= static_cast<int>(MOST_SHAPES), "mini-game of {}: the pictures of {} are fewer than {}", where(),
            matchType_, MOST_SHAPES);

    std::vector<DisplayObject*> slots;
    for (const Handle<DisplayObject>& object : setup.objects) {
        const std::string id = extIdOf(*object);
        if (id == "train_tail") trainTail = object;
        if (id.find("num") == std::string::npos) continue;
        // Slot "num3" needs a part "3" as the region for its drop; checking it now lets the loop
        // below use setup.part() without a test.
        require(setup.part(regionIdOf(id)), "MiniGame TrainMatch Error! There is no match object for {} ({})", id,
                where());
        slots.push_back(object.get());
    }
    // The lower limit guarantees items.front() a card, and the upper one keeps picks[i] in range.
    require(!slots.empty() && slots.size() <= MOST_SHAPES, "mini-game of {}: it has {} slots, not 1 to {}", where(),
            slots.size(), MOST_SHAPES);

    // No index comes twice. With three slots, the first three picks go to the slots, and the last
    // two become pieces that fit nowhere.
    const std::vector<int> picks = helper::randomSomeUnique(0, n - 1, static_cast<int>(MOST_SHAPES));
    std::vector<MatchItem> items;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        DisplayObject& slot = *slots[i];
        const std::string regionId = regionIdOf(extIdOf(slot));
        Group& card = createCard(*slot.parent(), group[picks[i]], isNumber);
        card.setPosition(slot.position());
        fitInParent(card, sizeInParent(slot));
        // The card needs a body of its own to be welded to the slot; as a sensor without gravity
        // it rides along without pushing against anything.
        Body& body = physics().addBody(card, BodyType::Dynamic, Fixture{.isSensor = true});
        body.setFixedRotation(true);
        body.setGravityScale(0);
        if (Handle<Joint> weld = physics().newWeldJoint(card, slot, slot.position())) {
            weld->setDampingRatio(1);
            weld->setFrequency(0);
            joints_.push_back(weld);
        }
        generateObjects_.push_back(card.handle());
        slot.ensure<MatchGoal>() = {false, card.handle()};
        items.push_back({.path = group[picks[i]][1],
                         .contentWidth = cardBaseWidth(),
                         .matchRegion = setup.part(regionId)->handle(),
                         .matchView = card.handle(),
                         .card = card.handle()});
    }
    for (std::size_t i = items.size(); i < MOST_SHAPES; ++i) {
        items.push_back({.path = group[picks[i]][1], .contentWidth = cardBaseWidth()});
    }
    // Taken before the shuffle, while the front item is still a slot's; afterwards it may be a
    // filler piece without a card.
    defaultCard_ = items.front().card;
    initWidth_ = defaultCard_->contentWidth();

    const int slotCount = static_cast<int>(slots.size());
    engine().random().shuffle(items);
    if (isNumber) {
        adoptPicker(view().add<TrainMatchNumberPicker>(*this, std::move(items), slotCount));
    } else {
        adoptPicker(view().add<TrainMatchPicker>(*this, std::move(items), slotCount));
    }
    // Once for the game, however often it is started: the train leaves once.
    sigRegisterOnce(SIG_DEFAULT, *this, [this](const Properties&) { onAllMatched(); });
}

void TrainMatch::show() {
    if (defaultCard_ && initWidth_ > 0) return showCards(*defaultCard_, initWidth_);
    placeAndShow(CARD_LIFT);
}

// Comes once, from the default signal registered in the constructor. The call is virtual, so
// StoneMatch puts its own ending here.
void TrainMatch::onAllMatched() {
    hide();
    leave_ = timerMgr.setTimeout(DEPARTURE_DELAY, [this] { depart(); });
}

void TrainMatch::depart() {
    if (std::exchange(isDeparting_, true) || !trainTail) return;
    if (GameSoundManager* sound = ctx().sndMgr.get()) {
        sound->play("minigame_train_beep");
        sound->truckMove(TRAIN_MOVE);
    }
    run(ctx(), *trainTail, TRAIN_GO);
    run(ctx(), *trainTail, "physic_to_dynamic");
    watch_ = game_steps::watchDeparture(*this, trainTail, [this] {
        // The watch also ends when the tail has been removed, so it is tested again before use.
        if (trainTail) {
            run(ctx(), *trainTail, game_steps::CAMERA_RELEASE);
            run(ctx(), *trainTail, TRAIN_HALT);
        }
        playerTrigger();
        for (const Handle<DisplayObject>& object : generateObjects_) {
            if (!object) continue;
            // The objects stay alive until onRemove(), so they are hidden and their bodies made
            // sensors, which matters for those that addGenerateObject() brought in with solid
            // bodies.
            object->setVisible(false);
            if (Body* body = object->body()) body->setSensor(true);
        }
        if (GameSoundManager* sound = ctx().sndMgr.get()) sound->truckStop(TRAIN_MOVE);
    });
}

void TrainMatch::addGenerateObject(DisplayObject& object) {
    // From here the object shares the cards' fate: hidden once the train has left, and removed
    // with the game.
    generateObjects_.push_back(object.handle());
}

void TrainMatch::onRemove() {
    // The cards were added to the slots' parents and not to view(), so they have to be removed by
    // hand. The joints go first, while the bodies they tie together may still exist.
    for (const Handle<Joint>& joint : joints_) {
        if (joint) joint->removeSelf();
    }
    for (const Handle<DisplayObject>& object : generateObjects_) {
        if (object) object->removeSelf();
    }
}

// StoneMatch.

StoneMatch::StoneMatch(GodotLoader& loader, LevelContext& ctx, const MiniGameSetup& setup)
    : TrainMatch(loader, ctx, setup, "stone_shape") {}

void StoneMatch::onAllMatched() {
    // No train leaves here, so the end object fires at once instead of after the delay and the
    // ride.
    hide();
    playerTrigger();
}

}  // namespace dz
