#include "online/protocol.h"

#include <fmt/format.h>

#include "foundation/storage/digest.h"
#include "foundation/text/string_ext.h"

namespace dz {
namespace {

constexpr int FIRST_ERROR_STATUS = 400;
constexpr std::string_view CODE_UNKNOWN = "999";
constexpr const char* CODE_HEADER = "x-vesu-code";
constexpr std::string_view TYPES_OF_SUCCESS[] = {"image/", "application/zip", "application/json"};

bool isLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

}  // namespace

std::string urlencode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        if (c == '\n') encoded += "%0D";
        if (isLetterOrDigit(c) || c == ' ') {
            encoded += c == ' ' ? '+' : c;
        } else {
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return encoded;
}

std::string encodeForm(const FormFields& fields) {
    std::vector<std::string> pairs;
    for (const auto& [key, value] : fields) pairs.push_back(key + "=" + urlencode(value));
    return string_ext::join(pairs, "&");
}

std::string calcMD5(std::string_view text) {
    return string_ext::toHex(digest::md5(text));
}

std::string challengeAnswer(std::string_view apiKey, std::string_view code) {
    return calcMD5(fmt::format("{0}:{1}:{0}", apiKey, code));
}

bool hasResultCode(const HttpResponse& answer) {
    return !answer.isError() && answer.status < FIRST_ERROR_STATUS;
}

std::string resultCode(const HttpResponse& answer) {
    if (const auto code = answer.headers.find(CODE_HEADER); code != answer.headers.end()) return code->second;
    const std::string contentType = answer.header("content-type");
    for (const std::string_view type : TYPES_OF_SUCCESS) {
        if (contentType.find(type) != std::string::npos) return std::string(CODE_SUCCESS);
    }
    return std::string(CODE_UNKNOWN);
}

bool isSuccess(const HttpResponse& answer) {
    return hasResultCode(answer) && resultCode(answer) == CODE_SUCCESS;
}

bool isServiceFailure(const HttpResponse& answer) {
    return hasResultCode(answer) && answer.headers.contains(CODE_HEADER) && !isSuccess(answer);
}

bool isWebAddress(std::string_view url) {
    const std::string lowered = string_ext::lower(url);
    return lowered.starts_with("http://") || lowered.starts_with("https://");
}

}  // namespace dz
