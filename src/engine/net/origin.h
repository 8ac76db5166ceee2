#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dz {

/// Where a web address leads: its scheme, host and port, as the HTTP client reads the address. Two addresses of one
/// origin are of one server, and only the server of an origin may see what is meant for it.
struct Origin {
    /// "http" or "https".
    std::string scheme;
    /// In lower case; an IPv6 address in brackets.
    std::string host;
    /// The scheme's own when the address names none.
    int port = 0;

    bool operator==(const Origin&) const = default;
    /// "scheme://host:port".
    std::string text() const;
};

/// The origin of an http or https address whose authority names its server and nothing else. There is none for any
/// other address: one that names a user or holds a backslash, a percent sign, a space or a control character before
/// its path, or one whose server the HTTP client reads differently from the text between "//" and the path, such as
/// "http://a.test\@b.test/" (a user "a.test\" on b.test) or "https:///b.test" (b.test).
std::optional<Origin> originOf(std::string_view url);

/// Whether both addresses have an origin, and the same one.
bool isSameOrigin(std::string_view url, std::string_view other);

}  // namespace dz
