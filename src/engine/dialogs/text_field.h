#pragma once

#include "engine/display/container.h"

namespace dz {

class Text;
struct KeyEvent;

struct TextFieldOptions {
    Vec2 size;
    std::string text;
    /// Shown faintly while there is no text.
    std::string placeholder;
    double fontSize = 48;
    /// A text box: lines wrap, and the return key starts a new one instead of submitting.
    bool isMultiLine = false;
    bool isEditable = true;
    bool hasBackground = true;
};

enum class InputPhase { Began, Editing, Ended, Submitted };

/// A line or a box of text to type into. A touch gives it the keyboard focus; tests then type with `keys().type`.
class TextField : public Container {
public:
    static constexpr std::size_t MAX_BYTES = 8000;

    /// The field that has the keyboard focus, or null.
    static TextField* focused();
    static void clearFocus();

    explicit TextField(TextFieldOptions options);

    const std::string& text() const { return options_.text; }
    /// Puts the caret at the end. Listeners hear only of what the user does.
    void setText(std::string text);
    void focus();

    Signal<InputPhase> onUserInput;

protected:
    void onCreate() override;

private:
    void blur(InputPhase phase);
    void handleKey(const KeyEvent& key);
    void replace(std::size_t from, std::size_t to, const std::string& with);
    /// The start of the next or the previous character.
    std::size_t stepFromCaret(int direction) const;
    void refresh();

    TextFieldOptions options_;
    /// In bytes.
    std::size_t caret_ = 0;
    Handle<Text> label_;
    Handle<DisplayObject> caretMark_;
    std::vector<Subscription> whileFocused_;
};

}  // namespace dz
