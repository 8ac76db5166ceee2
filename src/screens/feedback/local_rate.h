#pragma once

#include <string>

#include "engine/core/ticket.h"

namespace dz {

class FeedbackForm;

/// Both may outlive their scene, so they hold what they use by Handle.
struct RateCallbacks {
    Callback onLike;
    /// After the feedback has been sent.
    Callback onDislikeCompelte;
};

/// Stands between a rate button and the store: asks whether the user likes the app, and sends those who do not to a
/// feedback form. It keeps what has been typed there, so it is an app-wide service.
class LocalRate : public Owner {
public:
    /// Asks, through the instance that all rate buttons share.
    static LocalRate& create(RateCallbacks callbacks);

    LocalRate();

    /// A build that is only days old asks nothing, and counts as liked.
    void showPopup(RateCallbacks callbacks);
    /// Opens the form in that language.
    void onDislike(std::string_view lang);

private:
    struct UserInput {
        std::string content, email, name;
    };

    void submit(FeedbackForm& form);
    void finish(FeedbackForm& form);
    /// Leaves the form open for another try.
    void refuse(FeedbackForm& form, const char* message);
    void saveUserInput() const;

    RateCallbacks callbacks_;
    UserInput inputInfo_;
};

}  // namespace dz
