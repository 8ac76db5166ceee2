#pragma once

#include <string>

#include "config/language_helper.h"

namespace dz {

/// The texts of the like prompt and the feedback form in one language.
struct RateText {
    /// That code's, else its language's, else English.
    static const RateText& of(std::string_view lang = language_helper::getCurrent());

    /// `titleText` with the contact address in it.
    std::string title() const;

    /// The language codes that it serves, separated by spaces.
    std::string_view codes;
    const char *likeOrNotText, *rateUpText, *likeText, *notLikeText;
    /// "{}" stands for the contact address.
    const char* titleText;
    const char *contentText, *emailText, *nameText;
    const char *okText, *failedText, *contentNotEmpty, *arithmeticNotEmpty, *submitText;
};

}  // namespace dz
