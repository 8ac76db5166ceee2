/*
 * Turns text typed in a gallery cell into an operation on that cell's work. The base class makes
 * the field, focuses it and passes the first end of input to onInputEnd, which each subclass fills
 * in. The move and name fields act from a timer of the scene and then remove themselves. The
 * command field acts at once and puts its first text back unless an exchange succeeded.
 */
#include "devtools/editor_gallery/editor_text_fields.h"

#include "engine/display/text.h"
#include "foundation/debug/overlays.h"

namespace dz {
namespace {

constexpr Vec2 MOVE_FIELD_SIZE{512, 256};
constexpr Vec2 NAME_FIELD_SIZE{768, 256};
constexpr double NAME_FONT_SIZE = 72;
constexpr Millis MOVE_PAUSE = 10ms;
constexpr Millis NAME_PAUSE = 100ms;
constexpr Millis COVER_TIME = 500ms;

std::string withoutSpaces(std::string text) {
    // The cast to unsigned char matters: std::isspace is undefined for negative values other than
    // EOF, and the bytes of a UTF-8 name can be negative as plain char.
    std::erase_if(text, [](unsigned char character) { return std::isspace(character) != 0; });
    return text;
}

}  // namespace

EditorTextField::EditorTextField(EditorGalleryScene& ctx, TextFieldOptions options)
    : ctx_(ctx), options_(std::move(options)) {}

void EditorTextField::onCreate() {
    Group::onCreate();
    auto& field = add<TextField>(options_);
    field_ = field;
    field.onUserInput.connect(*this, [this](InputPhase phase) {
        if (phase != InputPhase::Ended && phase != InputPhase::Submitted) return;
        // If an input reports both Submitted and Ended, only the first acts. The flag is set even
        // when the scene is already gone.
        if (std::exchange(hasEnded_, true) || !ctx_) return;
        onInputEnd(field_->text());
    });
    field.focus();
}

CommandText2::CommandText2(EditorGalleryScene& ctx, CellItem cellItem)
    : EditorTextField(ctx, {.size = MOVE_FIELD_SIZE, .text = cellItem.name}), cellItem_(std::move(cellItem)) {
    setName("editor_move_field");
}

void CommandText2::onInputEnd(const std::string& text) {
    // The move rebuilds cells, and this field sits in one, so the work waits for a timer outside
    // the field's own input callback. The lambda uses copies and handles in place of this, and
    // asks whether the field still exists after the move.
    ctx_->timerMgr.setTimeout(MOVE_PAUSE,
                              [ctx = ctx_, field = Handle<CommandText2>(this), from = cellItem_.name, text] {
                                  ctx->stopTouch(true);
                                  const bool isMoved = ctx->switchCourse2(from, text);
                                  logOnScreen(isMoved ? "Swap ok!" : "Swap failed!");
                                  if (field) {
                                      if (!isMoved) field->field().setText(from);
                                      field->removeSelf();
                                  }
                                  // Touches stay blocked for this time after a failed move as
                                  // well.
                                  ctx->timerMgr.setTimeout(COVER_TIME, [ctx] { ctx->stopTouch(false); });
                              });
}

CommandText3::CommandText3(EditorGalleryScene& ctx, DisplayObject& badge, CellItem cellItem)
    : EditorTextField(ctx, {.size = NAME_FIELD_SIZE,
                            .text = cellItem.sname.value_or(""),
                            .placeholder = "坦克名称",
                            .fontSize = NAME_FONT_SIZE}),
      cellItem_(std::move(cellItem)),
      badge_(badge) {
    setName("editor_name_field");
}

void CommandText3::onInputEnd(const std::string& text) {
    ctx_->stopTouch(true);
    ctx_->timerMgr.setTimeout(
        NAME_PAUSE, [ctx = ctx_, field = Handle<CommandText3>(this), item = cellItem_, badge = badge_, text]() mutable {
            // All white space goes, so "A 1" is saved as "A1". Text of nothing but spaces leaves
            // the old name in place.
            if (const std::string name = withoutSpaces(text); !name.empty()) {
                item.sname = name;
                if (badge) {
                    if (Group* group = badge->asGroup(); group && group->numChildren() > 0) {
                        // The label is taken to be the badge's last child. If that is no Text,
                        // only the saved name changes.
                        if (Text* label = group->child(group->numChildren() - 1).as<Text>()) {
                            label->setText(name);
                            label->setVisible(true);
                        }
                    }
                }
                ctx->setTankName(item);
            }
            if (field) field->removeSelf();
            ctx->stopTouch(false);
        });
}

// The base is initialised before initialText_, so the options copy the text before it is moved
// from. The creator has to fill cellItem and cellIndex itself, as "x" relies on them.
CommandText::CommandText(EditorGalleryScene& ctx, Vec2 size, std::string text)
    : EditorTextField(ctx, {.size = size, .text = text}), initialText_(std::move(text)) {
    setName("editor_command_field");
}

void CommandText::onInputEnd(const std::string& text) {
    // A single character is a command and never a target; one other than "x" merely brings the
    // first text back.
    if (text.size() == 1) {
        if (text == "x") ctx_->deleteCourse(cellItem, cellIndex);
        return field().setText(initialText_);
    }
    // The first text doubles as the name by which the scene finds this cell's work, so it must be
    // that work's target.
    if (!ctx_->switchCourse(initialText_, text)) field().setText(initialText_);
}

}  // namespace dz
