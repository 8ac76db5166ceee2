/*
 * Builds a row of colour buttons, an eraser switch and an upright size slider, and turns their
 * events into brush settings on a CanvasManager. Pressing a colour selects the marker and switches
 * the eraser back; pressing the eraser clears the chosen colour, and its release selects the
 * eraser brush. Slider moves go through sizeChanged, which sets the brush size and scales the
 * buttons to match. The manager is not owned and may be null, so it is checked before each use.
 * The colour table is shared between toolbars.
 */
#include "painting/brush_toolbar.h"

#include <cmath>

#include "config/asset_paths.h"
#include "config/layout.h"
#include "editor/scaling/scale_slider.h"
#include "engine/core/color.h"
#include "foundation/math/numbers.h"
#include "graphics/image.h"
#include "painting/canvas_manager.h"
#include "ui/buttons/switch_button.h"
#include "ui/touch_area.h"

namespace dz {
namespace {

const std::string SELECTED = "/scene/draw/selected.png";

}  // namespace

// Built on the first call and kept for the life of the program. The reference is mutable, so what
// a toolbar writes into the entries is still there for the next one.
std::vector<BrushColorEntry>& tableViewList() {
    static std::vector<BrushColorEntry> list = [] {
        // Twelve shares for eleven colours: with RW at 1400 each slot is 100 wide, the row takes
        // 1100 and 100 stays free at its right.
        const double width = std::floor((layout().RW - 200) / 12);
        std::vector<BrushColorEntry> entries;
        int number = 1;
        for (const char* color : {"ffa6ac", "ffde00", "ff7300", "da0501", "b6db00", "56bf00", "00ccff", "009dfe",
                                  "9b68ee", "ffffff_", "000000_"}) {
            // Cutting to six digits drops the trailing underscore, so the tenth entry is named
            // "ffffff_10".
            std::string name = std::string(color).substr(0, 6) + "_" + std::to_string(number);
            entries.push_back({.defaultImage = name,
                               .overImage = name,
                               .color = color,
                               .selected = number == 7,
                               .memberColor = number == 10 ? std::optional<std::string>("c0c0c0") : std::nullopt,
                               .width = width});
            ++number;
        }
        return entries;
    }();
    return list;
}

BrushToolbar::BrushToolbar(Group& parent, CanvasManager* manager) : manager_(manager) {
    group_ = parent.add<Group>();
    Group& tools = group_->add<Group>();
    auto& base = images().newImageRect(tools, image("/scene/draw/brush_base.png"));
    base.setWidth(layout().RW);

    std::vector<BrushColorEntry>& list = tableViewList();
    const double toolbarWidth = layout().RW - 200;
    double x = -toolbarWidth / 2 - 16;
    // Each colour takes touches in its slot alone, down to the bar's lower edge and as high as a least touch area.
    const double itemY = 10, touchBottom = base.height() / 2 - itemY, touchHeight = ppi(ui::LEAST_TOUCH_SIZE);
    std::vector<BarItem> items;
    for (BrushColorEntry& entry : list) {
        // Bare names have at most nine characters. As the table outlives the toolbar, the length
        // test keeps a second toolbar from expanding a path again.
        if (entry.defaultImage.size() < 10) {
            entry.defaultImage = image("/scene/draw/" + entry.defaultImage + ".png");
            entry.overImage = image("/scene/draw/" + entry.overImage + ".png");
        }
        if (entry.selected) initBrushColor = entry.color;
        // x is the slot's left edge, so the button sits at its middle. The touch area is relative
        // to that middle, which is why itemY was taken off touchBottom.
        BarItem item{.position = {x + entry.width / 2, itemY},
                     .defaultImage = entry.defaultImage,
                     .overImage = entry.overImage,
                     .selected = entry.selected,
                     .touchArea = Rect{-entry.width / 2, touchBottom - touchHeight, entry.width / 2, touchBottom}};
        item.memberInGroup.push_back(
            {.over = image(SELECTED),
             .color = entry.memberColor ? std::optional(Color::hex2rgb(*entry.memberColor)) : std::nullopt});
        // Each handler keeps its own copy of the colour and does not depend on the shared table
        // afterwards.
        const std::string color = entry.color;
        item.onPress = [this, color](BarButton&) {
            if (manager_) {
                manager_->setBrushType("brushMarker");
                manager_->setBrushColor(Color::hex2rgb(color));
            }
            // The eraser is created after the bar, hence the check.
            if (eraser_) eraser_->switchBack();
        };
        items.push_back(std::move(item));
        x += entry.width;
    }
    brushes_ = ui::newButtonBar(tools, std::move(items), BarMode::TableView);
    for (int i = 0; i < static_cast<int>(list.size()); ++i) brushes_->button(i).tiedAudioId = "cut_color";

    const std::string eraserImage = image("/scene/draw/eraser.png");
    ButtonOptions plain{.defaultList = {{.name = eraserImage}}};
    // Keeps a colour and the eraser from being marked at the same time.
    plain.onPress = [this] { brushes_->clearCurrent(); };
    plain.onRelease = [this] {
        if (!manager_) return;
        manager_->setBrushType("brushEraser");
        manager_->setBrushColor(Color::hex2rgb("ffffff"));
    };
    // The second state shows the same picture with the selection mark added, and carries no
    // handlers of its own.
    ButtonOptions chosen{.defaultList = {{.name = eraserImage}, {.name = image(SELECTED)}}};
    eraser_ = ui::newSwitchButton(tools, {plain, chosen});
    const Rect bar = brushes_->contentBounds();
    // An eraser 100 wide is placed 60 past the bar's right edge. The bounds are in content
    // coordinates and have to be converted to those of tools first.
    eraser_->setPosition({tools.contentToLocal({bar.xMax, 0}).x + 0.6 * eraser_->contentBounds().width(), itemY});

    slider_ = tools.add<ScaleSlider>(ScaleSlider::Options{
        .top = image("/scene/draw/brs.png"), .bottom = image("/scene/draw/brsBase.png"), .isHorizontal = false});
    slider_->setSliderValue(0.5);
    const Rect sliderBounds = slider_->contentBounds();
    slider_->setPosition(
        {eraser_->x() + sliderBounds.width() / 2, tools.contentToLocal({0, bar.yMin}).y - sliderBounds.height() / 2});
    slider_->onMove.connect(*slider_, [this] { sizeChanged(); });
    // Brings the brush and the buttons in line with the starting value without waiting for a move.
    sizeChanged();
}

BrushToolbar::~BrushToolbar() {
    clear();
}

// At slider value 0.5, s is 0.6, the brush scale 0.7 and the button scale 1.06. The clamp holds
// the buttons between 0.8 and 1.2.
void BrushToolbar::sizeChanged() {
    const double s = slider_->value() + 0.1;
    if (manager_) manager_->setBrushSize(s + 0.1);
    const double k = clamp(0.94 + 0.2 * s, 0.8, 1.2);
    brushes_->scaleChildren(k);
    eraser_->setScaleXY({k, k});
}

// Null detaches the toolbar; the buttons are still scaled, but no brush is set.
void BrushToolbar::setCanvasManager(CanvasManager* manager) {
    manager_ = manager;
    sizeChanged();
    if (!manager_) return;
    manager_->setBrushType("brushMarker");
    manager_->setBrushColor(Color::hex2rgb(initBrushColor));
}

void BrushToolbar::clear() {
    if (group_) group_->removeSelf();
    manager_ = nullptr;
    onCourseButton = {};
}

}  // namespace dz
