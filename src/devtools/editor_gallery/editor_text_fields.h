#pragma once

#include "devtools/editor_gallery/editor_gallery_scene.h"
#include "engine/dialogs/text_field.h"

// The text fields of the course editor's cells, through which a developer types a target or a short name. Each sits
// in its cell's button, so that it moves and hides with the cell, and acts once its input ends.
namespace dz {

/// The open field of a cell, as an attachment of its button.
struct MoveFieldOf {
    Handle<DisplayObject> field;
};
struct NameFieldOf {
    Handle<DisplayObject> field;
};

class EditorTextField : public Group {
public:
    EditorTextField(EditorGalleryScene& ctx, TextFieldOptions options);
    TextField& field() const { return *field_; }

protected:
    void onCreate() override;
    /// Once, when the input has ended or been submitted, with the text typed.
    virtual void onInputEnd(const std::string& text) = 0;

    Handle<EditorGalleryScene> ctx_;

private:
    TextFieldOptions options_;
    Handle<TextField> field_;
    bool hasEnded_ = false;
};

/// Moves the cell's work before the one whose target is typed.
class CommandText2 final : public EditorTextField {
public:
    CommandText2(EditorGalleryScene& ctx, CellItem cellItem);

private:
    void onInputEnd(const std::string& text) override;
    CellItem cellItem_;
};

/// Gives the cell's work a short name.
class CommandText3 final : public EditorTextField {
public:
    CommandText3(EditorGalleryScene& ctx, DisplayObject& badge, CellItem cellItem);

private:
    void onInputEnd(const std::string& text) override;
    CellItem cellItem_;
    Handle<DisplayObject> badge_;
};

/// "x" deletes the cell's work, after asking; a longer text exchanges it with the work of that target.
class CommandText final : public EditorTextField {
public:
    CommandText(EditorGalleryScene& ctx, Vec2 size, std::string text);

    CellItem cellItem;
    int cellIndex = 0;

private:
    void onInputEnd(const std::string& text) override;
    std::string initialText_;
};

}  // namespace dz
