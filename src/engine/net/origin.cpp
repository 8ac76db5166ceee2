/*
 * Reduces an http or https address to scheme, host and port, so that two addresses can be compared
 * by the server they lead to. curl parses the address, and its reading is then checked against the
 * authority cut from the text by hand; a mismatch gives no origin.
 */
#include "engine/net/origin.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <memory>

namespace dz {
namespace {

constexpr std::string_view SCHEMES[] = {"http", "https"};
constexpr std::string_view SEPARATOR = "://";

std::string lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

using ParsedUrl = std::unique_ptr<CURLU, decltype(&curl_url_cleanup)>;

/// Empty when the address has no such part.
std::optional<std::string> partOf(const ParsedUrl& url, CURLUPart part, unsigned flags = 0) {
    char* text = nullptr;
    if (curl_url_get(url.get(), part, &text, flags) != CURLUE_OK) return std::nullopt;
    // curl allocates the text, so it is copied and then given back with curl_free.
    std::string copy(text);
    curl_free(text);
    return copy;
}

}  // namespace

std::string Origin::text() const {
    return fmt::format("{}://{}:{}", scheme, host, port);
}

std::optional<Origin> originOf(std::string_view url) {
    const std::size_t separator = url.find(SEPARATOR);
    if (separator == std::string_view::npos) return std::nullopt;
    const std::string scheme = lower(std::string(url.substr(0, separator)));
    if (std::ranges::find(SCHEMES, scheme) == std::end(SCHEMES)) return std::nullopt;
    const std::string_view rest = url.substr(separator + SEPARATOR.size());
    // Without a path, query or fragment, find_first_of gives npos and the whole rest is taken.
    const std::string written = lower(std::string(rest.substr(0, rest.find_first_of("/?#"))));

    const ParsedUrl parsed{curl_url(), curl_url_cleanup};
    if (curl_url_set(parsed.get(), CURLUPART_URL, std::string(url).c_str(), 0) != CURLUE_OK) return std::nullopt;
    if (partOf(parsed, CURLUPART_USER) || partOf(parsed, CURLUPART_PASSWORD) || partOf(parsed, CURLUPART_ZONEID))
        return std::nullopt;
    const std::optional<std::string> host = partOf(parsed, CURLUPART_HOST);
    const std::optional<std::string> port = partOf(parsed, CURLUPART_PORT, CURLU_DEFAULT_PORT);
    if (!host || !port) return std::nullopt;
    // What the client reads must be what the address says, letter for letter: curl reads more forms than it shows.
    const std::optional<std::string> namedPort = partOf(parsed, CURLUPART_PORT);
    if (written != lower(*host + (namedPort ? ":" + *namedPort : ""))) return std::nullopt;

    Origin origin{.scheme = scheme, .host = lower(*host)};
    std::from_chars(port->data(), port->data() + port->size(), origin.port);
    return origin;
}

bool isSameOrigin(std::string_view url, std::string_view other) {
    const std::optional<Origin> origin = originOf(url);
    // Two empty optionals compare equal, so without the first test two addresses that have no
    // origin would count as the same.
    return origin && origin == originOf(other);
}

}  // namespace dz
