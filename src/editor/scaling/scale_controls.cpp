#include "editor/scaling/scale_controls.h"

#include "bricks/building/drag_state.h"
#include "bricks/building/operation_record.h"
#include "bricks/building/rules.h"
#include "bricks/views/baffle_group.h"
#include "bricks/views/scalable_image.h"
#include "config/app_config.h"
#include "config/asset_paths.h"
#include "config/layout.h"
#include "config/platform.h"
#include "editor/dragging/piece_drag.h"
#include "editor/draw_scene.h"
#include "editor/pages/build_page.h"
#include "editor/scaling/piece_scaling.h"
#include "editor/scaling/scale_slider.h"
#include "engine/display/text.h"
#include "foundation/time/entrances.h"
#include "graphics/image.h"
#include "ui/components/button.h"
#include "ui/touch_area.h"

namespace dz {
namespace {

constexpr Millis FADE_TIME = 150ms;
constexpr double LABEL_SIZE = 80;
constexpr Color LABEL_COLOR = Color::grey(1, 0.6);
constexpr Vec2 FLIP_AREA{150, 128};
constexpr Vec2 FLIP_PICTURE{90, 90};
/// Of the flip button from the right edge.
constexpr double FLIP_INSET_PHONE = 290, FLIP_INSET_TABLET = 240;
/// How far a tablet's slider steps aside for the flip button.
constexpr double ROOM_FOR_FLIP = 190;

/// Between the knob and the strip, so that neither the knob nor the finger's room round it covers a card.
constexpr double STRIP_CLEARANCE = 8;

/// A phone's slider floats above the strip; a tablet's lies under it, beside the tabs. Either way its knob, whose
/// touch area reaches away from the strip, stays clear of the cards. `height` is that of the knob or the track,
/// whichever is taller.
double sliderY(double height, const Rect& strip) {
    const double clear = height / 2 + STRIP_CLEARANCE;
    return pf().isPhone() ? strip.yMin - clear : strip.yMax + clear;
}

double sliderX(Vec2 size) {
    return pf().isPhone() ? layout().R - 1.25 * size.x - 30 : layout().R - 0.8 * size.x - 20;
}

bool canFlip(Piece& piece) {
    return !piece.isWheel() && !piece.as<ScalableImage>() && !piece.as<BaffleGroup>();
}

}  // namespace

ScaleControls::ScaleControls(BuildPage& page, const Rect& strip) : page_(page) {
    createSlider(strip);
    createLevelLabel();
    createFlipButton();
}

void ScaleControls::createSlider(const Rect& strip) {
    const std::string knob = image("/scene/draw/scaleButton.png"), track = image("/scene/draw/scaleButtonBase.png");
    const double knobHeight = images().requireImageInfo(knob).y;
    const double y = sliderY(std::max(knobHeight, images().requireImageInfo(track).y), strip);
    ScaleSlider::Options options{.top = knob, .bottom = track, .reachSide = pf().isPhone() ? -1.0 : 1.0};
    // Under the strip, the knob's touch area reaches down as far as the screen's edge.
    if (!pf().isPhone()) options.reach = layout().B - (y + knobHeight / 2);
    slider_ = &add<ScaleSlider>(options);
    slider_->setPosition({sliderX(slider_->size()), y});
    slider_->setAlpha(0);
    blockX_ = slider_->x();
    attachX_ = blockX_ - (pf().isTablet() ? ROOM_FOR_FLIP : 0);
    slider_->onPress.connect(*this, [this] { press(); });
    slider_->onMove.connect(*this, [this] { move(); });
    slider_->onRelease.connect(*this, [this] { release(); });
    // A finger that just misses the knob must not count as one on the canvas, which would deselect the piece.
    slider_->onTouch([](const TouchEvent& event) { return event.phase == TouchPhase::Began; });
}

void ScaleControls::createLevelLabel() {
    levelLabel_ = &slider_->add<Group>();
    images().newImageRect(*levelLabel_, image("/scene/draw/scaleLabel.png"));
    levelText_ = &levelLabel_->add<Text>(TextOptions{.text = "4", .fontSize = LABEL_SIZE});
    levelText_->setFillColor(LABEL_COLOR);
    levelLabel_->setY(-slider_->top().height() / 2 - levelText_->height() / 4);
}

void ScaleControls::createFlipButton() {
    flipButton_ = &add<Group>();
    ui::addTouchArea(*flipButton_, FLIP_AREA);
    images().newImageRect(*flipButton_, image("/scene/draw/flipx.png")).setSize(FLIP_PICTURE);
    flipButton_->setPosition({layout().R - (pf().isPhone() ? FLIP_INSET_PHONE : FLIP_INSET_TABLET), slider_->y()});
    flipButton_->setAlpha(0);
    component::add<Button>(*flipButton_, {.onPress = [this](const TouchEvent&) { page_.scene().sndMgr->tap(); },
                                          .onRelease = [this](const TouchEvent&) { flip(); }});
}

// Selecting.

void ScaleControls::setCurrentScaleTarget(Piece& piece) {
    if (piece.isBlock()) return;
    const double value = scaling::sliderValueOf(piece);
    if (target_) target_->setOutlineVisible(false);
    piece.setOutlineVisible(true);
    target_ = piece;
    slider_->setSliderValue(value);
    makeScaleSliderVisible(true);
}

void ScaleControls::makeScaleSliderVisible(bool isVisible) {
    const bool isShown = isVisible && target_;
    fadeTo(*slider_, isShown);
    fadeTo(*flipButton_, isShown && page_.isAttachStep() && canFlip(*target_));
    if (!target_) return;

    // The bubble shows only while the knob is held, so that it never lies over a card that a finger wants.
    levelLabel_->setVisible(false);
    if (isShown) return slider_->setX(page_.isBlockStep() ? blockX_ : attachX_);
    target_->setOutlineVisible(false);
    target_.reset();
}

void ScaleControls::fadeTo(DisplayObject& control, bool isVisible) const {
    const TransOptions fade{.time = FADE_TIME, .alpha = isVisible ? 1 : 0, .transMgr = &page_.transitions()};
    isVisible ? objectTransIn(control, fade) : objectTransOut(control, fade);
}

// The slider and the button.

void ScaleControls::press() {
    appConfig().pushAction(fmt::format("S:build slider press, value = {}", slider_->value()));
    pressedTarget_ = target_;
    if (!target_) return;
    target_->operationMove.scale = OperationRecord::getObjectScale(*target_);
    levelLabel_->setVisible(target_->isWheel());
}

void ScaleControls::move() {
    levelLabel_->setX(slider_->top().x());
    Piece* piece = (slider_->isFake() ? target_ : pressedTarget_).get();
    if (!piece) return;
    scaling::applySliderValue(*piece, slider_->value());
    if (piece->isWheel()) levelText_->setText(std::to_string(scaling::wheelBandOf(slider_->value()).number));
    page_.rules().endCheck(*piece);
    if (!slider_->isFake()) piece->setOutlineVisible(false);
}

void ScaleControls::release() {
    appConfig().pushAction(fmt::format("S:build slider release, value = {}", slider_->value()));
    levelLabel_->setVisible(false);
    Piece* piece = std::exchange(pressedTarget_, {}).get();
    if (!piece) return;

    // If another finger has picked the piece up meanwhile, that finger's drop decides on its place.
    if (!PieceDrag::isHeld(*piece)) {
        page_.rules().endCheck(*piece);
        if (dragState(*piece).flag) return discard(*piece);
        if (pasterIsMachine(piece->name())) page_.rules().checkOrder(*piece, TouchPhase::Ended);
    }
    piece->setOutlineVisible(target_ == piece);
    page_.operationRecorder()->record(*piece, OperationKind::Scale);
}

void ScaleControls::discard(Piece& piece) {
    makeScaleSliderVisible(false);
    piece.removeSelf();
    page_.playBuildSound(BuildSound::Vanish1);
    page_.rules().amountControl(piece, AmountAction::Decrease);
    page_.operationRecorder()->record(piece, OperationKind::Delete);
    page_.setCanGoToNextStep(page_.rules().checkCarComplete());
}

void ScaleControls::flip() {
    if (!target_) return;
    target_->operationMove.scale = OperationRecord::getObjectScale(*target_);
    target_->flipScale(-1, 1);
    page_.operationRecorder()->record(*target_, OperationKind::Scale);
}

}  // namespace dz
