#pragma once

#include <optional>

#include "online/protocol.h"

/// Requests to the web service that show nothing of their own, apart from the server's notices. Each is sent once, and
/// ends in a later frame with exactly one callback, unless its owner has gone.
namespace dz::web_service {

inline const HttpHeaders FORM_HEADERS{{"Content-Type", "application/x-www-form-urlencoded"}};

/// Adds the common headers beneath the request's own, and judges nothing. Without a web address it opens no socket,
/// and ends as a transport failure.
Ticket send(const Owner& owner, HttpRequest request, HttpCallback onAnswer);

struct LinkOptions {
    std::string url;
    std::string mode = "POST";
    /// See `encodeForm`.
    std::string body;
    HttpCallback onComplete;
    /// For a failure of any kind, after its notice.
    HttpCallback onBlock;
};

/// A form request, judged by its result code.
Ticket link(const Owner& owner, LinkOptions options);

struct ReportOptions {
    std::optional<std::string> detail;
    /// In place of the report endpoint.
    std::string url;
    HttpCallback onComplete, onBlock;
};

/// An error report. It belongs to the app.
Ticket report(const std::string& type, const std::string& content, ReportOptions options = {});
/// Reports each unhandled error with the name of the scene, and leaves it unhandled.
void registerCrashReporter(const Owner& owner);

/// What a guarded request has to carry.
struct Challenge {
    std::string rvalue, rcode;
};

/// An answer without a code reaches `onBlock` as a transport failure.
Ticket requestChallenge(const Owner& owner, std::function<void(const Challenge&)> onChallenge, HttpCallback onBlock);

}  // namespace dz::web_service
