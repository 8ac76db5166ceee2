#pragma once

#include <string>
#include <vector>

namespace dz {

/// One paragraph of a page.
struct PageBlock {
    enum class Kind { Text, Heading, Link };

    Kind kind = Kind::Text;
    std::string text;
    /// Of a link, as the page wrote it.
    std::string address;

    bool operator==(const PageBlock&) const = default;
};

/// The readable part of an HTML page: its text, with each link as a paragraph of its own. Any input is accepted.
std::vector<PageBlock> readPage(std::string_view html);

/// A link's address made whole against the address of its page.
std::string resolveLink(std::string_view page, std::string_view link);

}  // namespace dz
