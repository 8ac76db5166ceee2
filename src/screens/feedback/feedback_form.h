#pragma once

#include "foundation/time/transition_manager.h"
#include "ui/popups/popup_group.h"

namespace dz {

class PsdUiManager;
class TextField;
struct RateText;

/// The look of the feedback form: a title, a text box, and buttons to submit and to close. It lies on the stage, and
/// LocalRate does the rest.
class FeedbackForm : public PopupGroup {
public:
    FeedbackForm(const RateText& texts, std::string content);

    TextField& field() const { return *field_; }
    /// Lets it drop off the screen, and then removes it.
    void close();

    /// The form takes no touches from then on, until `stopReceiveTouchEvent(false)`.
    Signal<> onSubmit;

private:
    void addField(const PsdUiManager& ui, const RateText& texts, std::string content);
    void addButtons(const PsdUiManager& ui, const RateText& texts);

    TransitionManager transMgr_;
    Handle<TextField> field_;
};

}  // namespace dz
