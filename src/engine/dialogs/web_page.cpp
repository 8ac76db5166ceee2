/*
 * Turns HTML into a flat list of text, heading and link blocks, and separately resolves a link
 * against the address of its page. readPage goes from tag to tag, gathering raw text in the last
 * block and starting another at each tag that is neither inline nor a comment. Entities and white
 * space are dealt with at the end, when blocks left without words are dropped.
 */
#include "engine/dialogs/web_page.h"

#include <glib.h>

#include <algorithm>
#include <array>
#include <charconv>

namespace dz {
namespace {

constexpr auto NPOS = std::string_view::npos;
constexpr std::string_view SPACES = " \t\r\n";
constexpr std::array HIDDEN_TAGS{"script", "style", "title"};
constexpr std::array INLINE_TAGS{"b", "i", "u", "em", "strong", "span", "font", "small", "code", "sup", "sub"};
constexpr std::pair<std::string_view, std::string_view> ENTITIES[] = {
    {"amp", "&"},   {"lt", "<"},    {"gt", ">"},    {"quot", "\""}, {"apos", "'"},  {"nbsp", " "},  {"copy", "©"},
    {"lsquo", "‘"}, {"rsquo", "’"}, {"ldquo", "“"}, {"rdquo", "”"}, {"ndash", "–"}, {"mdash", "—"}, {"hellip", "…"}};

// Changes ASCII letters only, so the length stays the same and readPage can use one set of offsets
// for both copies.
std::string lowered(std::string_view text) {
    std::string result(text);
    for (char& letter : result) letter = g_ascii_tolower(letter);
    return result;
}

/// Empty for an unknown name.
std::string entityText(std::string_view name) {
    for (const auto& [known, text] : ENTITIES) {
        if (name == known) return std::string(text);
    }
    if (!name.starts_with('#')) return {};
    const bool isHex = name.starts_with("#x") || name.starts_with("#X");
    gunichar code = 0;
    // On failure code keeps its 0, which gives an empty result below. Both "#65" and "#x41" give
    // "A".
    std::from_chars(name.data() + (isHex ? 2 : 1), name.data() + name.size(), code, isHex ? 16 : 10);
    char bytes[6];
    return code != 0 && g_unichar_validate(code) ? std::string(bytes, g_unichar_to_utf8(code, bytes)) : "";
}

/// Decodes entities, and makes one space of every run of white space.
std::string plainText(std::string_view raw) {
    constexpr std::size_t LONGEST_ENTITY = 10;
    std::string text;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        // In "&amp;" the semicolon is at 4, so the name is the 3 bytes between, and i moves on to
        // the semicolon. With none within 10 bytes, the ampersand is kept as plain text.
        const std::size_t length = raw[i] == '&' ? raw.substr(i, LONGEST_ENTITY).find(';') : NPOS;
        if (const std::string entity = length == NPOS ? "" : entityText(raw.substr(i + 1, length - 1));
            !entity.empty()) {
            text += entity;
            i += length;
        } else if (SPACES.find(raw[i]) == NPOS) {
            text += raw[i];
        } else if (!text.empty() && text.back() != ' ') {
            text += ' ';
        }
    }
    if (text.ends_with(' ')) text.pop_back();
    return text;
}

std::string hrefOf(std::string_view tag) {
    const std::size_t name = lowered(tag).find("href");
    const std::size_t start = name == NPOS ? NPOS : tag.find_first_not_of(" =", name + 4);
    if (start == NPOS) return {};
    const bool isQuoted = tag[start] == '"' || tag[start] == '\'';
    const std::string_view value = tag.substr(start + isQuoted);
    // An unclosed quote takes the rest of the tag. Entities are decoded here too, so
    // "?a=1&amp;b=2" becomes "?a=1&b=2".
    return plainText(value.substr(0, isQuoted ? value.find(tag[start]) : value.find_first_of(SPACES)));
}

/// The block that the text after this tag belongs to.
PageBlock blockAfter(std::string_view tag, std::string_view name) {
    // A closing tag is named "/a" and so falls through to Text, which is what ends a link; an
    // anchor without an address does the same.
    if (std::string address = name == "a" ? hrefOf(tag) : ""; !address.empty()) {
        return {PageBlock::Kind::Link, "", std::move(address)};
    }
    const bool isHeading = name.size() == 2 && name[0] == 'h' && g_ascii_isdigit(name[1]);
    return {isHeading ? PageBlock::Kind::Heading : PageBlock::Kind::Text};
}

}  // namespace

std::vector<PageBlock> readPage(std::string_view html) {
    const std::string lower = lowered(html);
    // One block is there from the start, so that text before the first tag has somewhere to go.
    std::vector<PageBlock> blocks(1);
    for (std::size_t at = 0; at < html.size();) {
        const std::size_t open = std::min(html.find('<', at), html.size());
        blocks.back().text += html.substr(at, open - at);
        const bool isComment = html.substr(open).starts_with("<!--");
        const std::size_t close = html.find(isComment ? "-->" : ">", open);
        // An unfinished tag or comment ends the reading, but the text before it is kept.
        if (close == NPOS) break;
        // For a comment, close is at the first dash of "-->", so the bracket is looked for again.
        at = html.find('>', close) + 1;
        if (isComment) continue;

        const std::string name = lower.substr(open + 1, lower.find_first_of(" \t\r\n>", open) - open - 1);
        // Skips the content up to the closing tag, which is then read like any other. Without one,
        // at becomes NPOS and the loop ends.
        if (std::ranges::count(HIDDEN_TAGS, name)) at = lower.find("</" + name, at);
        if (std::ranges::count(INLINE_TAGS, name.substr(name.starts_with('/')))) continue;
        blocks.push_back(blockAfter(html.substr(open, close - open), name));
    }
    // Done only now because inline tags split the text: "a <b> b</b>" is gathered as "a", two
    // spaces and "b", and only the whole shows the run.
    for (PageBlock& block : blocks) block.text = plainText(block.text);
    // Taking a link out of its sentence can leave a lone full stop behind.
    std::erase_if(blocks, [](const PageBlock& block) { return block.text.find_first_not_of(".,;") == NPOS; });
    return blocks;
}

std::string resolveLink(std::string_view page, std::string_view link) {
    // A colon ahead of any slash, question mark or hash means that the link has its own scheme, as
    // in "mailto:x"; "a/b:c" is relative.
    const std::size_t delimiter = link.find_first_of(":/?#");
    if (delimiter != NPOS && link[delimiter] == ':') return std::string(link);
    const auto joined = [link](std::string_view start) { return std::string(start).append(link); };
    if (link.starts_with('#')) return joined(page.substr(0, page.find('#')));
    page = page.substr(0, page.find_first_of("?#"));
    if (link.starts_with('?')) return joined(page);

    const std::size_t scheme = page.find("://");
    const std::size_t path = scheme == NPOS ? 0 : page.find('/', scheme + 3);
    if (link.starts_with("//")) return joined(scheme == NPOS ? "https:" : page.substr(0, scheme + 1));
    // When the page has no path, path is NPOS and the whole page is kept as the host.
    if (link.starts_with('/')) return joined(page.substr(0, path));
    // Without a path the last slash would be the one in "://", and the host would be cut off
    // below.
    if (path == NPOS) return joined(std::string(page) + "/");
    // Replaces what follows the last slash: "/b/c" with "d" gives "/b/d". If there is no slash,
    // rfind gives NPOS, adding 1 wraps to 0, and the link stands alone.
    return joined(page.substr(0, page.rfind('/') + 1));
}

}  // namespace dz
