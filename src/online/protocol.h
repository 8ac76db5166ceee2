#pragma once

#include <string>
#include <vector>

#include "engine/net/http.h"

// The rules of the web service that need no state. docs/online.md describes the whole protocol.
namespace dz {

using FormFields = std::vector<std::pair<std::string, std::string>>;

/// Stricter than the usual form encoding: only letters and digits stay, and a line feed becomes CR LF.
std::string urlencode(std::string_view text);
/// In the given order. Only the values are encoded.
std::string encodeForm(const FormFields& fields);
/// As 32 lower-case hexadecimal digits.
std::string calcMD5(std::string_view text);

/// What proves to the service that we hold the API key.
std::string challengeAnswer(std::string_view apiKey, std::string_view code);

inline constexpr std::string_view CODE_SUCCESS = "1";
/// A failure whose notice cannot be put away.
inline constexpr std::string_view CODE_MANDATORY_NOTICE = "-997";

/// Whether it is an answer with a status below 400; only those have a result code.
bool hasResultCode(const HttpResponse& answer);
std::string resultCode(const HttpResponse& answer);
bool isSuccess(const HttpResponse& answer);
/// Whether the service itself refused, with a result code of its own. Only such a failure is told by its code; any
/// other is told as a service out of reach.
bool isServiceFailure(const HttpResponse& answer);

/// Whether the address is http or https. Whom it leads to is for `originOf` in `engine/net/origin.h` to say.
bool isWebAddress(std::string_view url);

}  // namespace dz
