#pragma once

#include <span>
#include <string>
#include <string_view>

namespace dz {

struct Translation {
    std::string_view code;
    std::string_view text;
};

/// One text in several languages. It has an entry for "default" or for "en", which serves every language not listed.
using TextTable = std::span<const Translation>;

namespace language_helper {

/// The code of the device's language as it is now: "en", "zh_hans" and so on.
std::string getCurrent();

/// The table's text for the current language, else its fallback.
std::string translate(TextTable table);

}  // namespace language_helper
}  // namespace dz
