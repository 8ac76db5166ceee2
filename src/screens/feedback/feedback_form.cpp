/*
 * Builds the feedback popup from a layout file, whose named nodes receive the title, the label,
 * the text field and the button labels. The constructor dims the background, loads the layout,
 * fills it through addField and addButtons, then centres it. Submitting only emits onSubmit: the
 * listener reads the field, and either gives touches back or closes the form.
 */
#include "screens/feedback/feedback_form.h"

#include "config/layout.h"
#include "config/platform.h"
#include "engine/dialogs/dialog_style.h"
#include "engine/dialogs/text_field.h"
#include "engine/display/rect_shape.h"
#include "engine/display/text.h"
#include "screens/feedback/rate_text.h"
#include "screens/feedback/rounded_rect.h"
#include "shell/sound/sound_manager.h"
#include "ui/layout/psd_ui_manager.h"

namespace dz {
namespace {

using namespace dialog_style;

constexpr std::string_view BASE_DIR = "extlib/vesu_services/local_rate/";
/// The share of its button that a label may fill.
constexpr double LABEL_ROOM = 0.85;

Group& nodeOf(const PsdUiManager& ui, std::string_view key) {
    return *ui.getChild("group", key).asGroup();
}

Vec2 sizeOf(const DisplayObject& node) {
    return layoutInfoOf(node).element->size;
}

Text& addText(Group& node, TextOptions options, Color color = INK) {
    auto& text = node.add<Text>(std::move(options));
    text.setFillColor(color);
    return text;
}

// The border is ppi(3) wide, and the 0 beside it is a corner radius of zero, so these boxes have
// square corners.
void drawAsBox(Shape& shape, Color fill, Color border) {
    shape.setEffect(roundedRectFilter())
        ->set("wh_tiling", {shape.width(), shape.height(), 1, 1})
        .set("fillColor", fill)
        .set("strokeColor", border)
        .set("stroke_corner", {ppi(3), 0});
}

}  // namespace

FeedbackForm::FeedbackForm(const RateText& texts, std::string content) {
    setName("feedback_form");
    addDimmer(Color::grey(0.2, 0.5));
    auto& panel = add<Group>();
    panel.setPosition(layout().center());

    const char* file = layout().W < layout().H ? "layout_portrait.json" : "layout.json";
    const PsdUiManager ui(panel, std::string(BASE_DIR) + file);
    Group& title = nodeOf(ui, "title");
    addText(title, {.text = texts.title(), .fontSize = ppi(32), .width = sizeOf(title).x, .align = TextAlign::Center});
    addField(ui, texts, std::move(content));
    addButtons(ui, texts);

    ui.getLayout().centering();
    ui.getLayout().setScale(layout().IPAD_PRO);
    ui.getLayout().setPosition({});
    extend(transMgr_, panel);
}

void FeedbackForm::addField(const PsdUiManager& ui, const RateText& texts, std::string content) {
    Group& labelNode = nodeOf(ui, "text1");
    Text& label = addText(labelNode, {.text = texts.contentText, .fontSize = ppi(32)});
    // Lines the label up with the left edge of its box, both being centred on the node: a label
    // 100 wide in a box 300 wide moves to -100 and spans -150 to -50.
    label.setX((label.width() - sizeOf(labelNode).x) / 2);

    Group& fieldNode = nodeOf(ui, "field1");
    drawAsBox(fieldNode.add<RectShape>(sizeOf(fieldNode)), Color(), SAND);
    const Vec2 margins{pf().isAndroid() || pf().isOhos() ? ppi(16) : 0, ppi(6)};
    field_ = fieldNode.add<TextField>(TextFieldOptions{.size = sizeOf(fieldNode) - margins,
                                                       .text = std::move(content),
                                                       .fontSize = ppi(48),
                                                       .isMultiLine = true,
                                                       .hasBackground = false});
}

void FeedbackForm::addButtons(const PsdUiManager& ui, const RateText& texts) {
    Group& submit = nodeOf(ui, "submit");
    Shape& face = *submit.child(0).as<Shape>();
    drawAsBox(face, GREEN, DARK_GREEN);
    Text& label = addText(submit, {.text = texts.submitText, .fontSize = ppi(48)}, Color());
    // Shrinks a long label but never enlarges a short one: a face 200 wide has room for 170, so a
    // label 340 wide is scaled to 0.5.
    label.setScale(std::min(1.0, LABEL_ROOM * face.width() / label.width()));

    // The handlers capture the form and not `ui`, which is gone once the constructor returns.
    const auto tap = [](const TouchEvent&) { SceneSoundManager().tap(); };
    ui.registerButton({"group", "close"}, tap, [this](const TouchEvent&) { close(); });
    ui.registerButton({"group", "submit"}, tap, [this](const TouchEvent&) {
        // Touches stop before the signal goes out, so a second tap cannot submit again while the
        // first is being handled.
        stopReceiveTouchEvent(true);
        onSubmit.emit();
    });
}

void FeedbackForm::close() {
    TextField::clearFocus();
    field_->setAlpha(0);
    transforms.position.y = layout().B + layout().RH / 2;
    // The form removes itself only in this callback, so references to it must not be used
    // afterwards.
    onClose([this] { removeSelf(); });
}

}  // namespace dz
