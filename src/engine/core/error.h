#pragma once

#include <fmt/core.h>

#include <stdexcept>

namespace dz {

/// Broken packaged data or a programming error. Its message names the item; the frame loop turns it into the
/// unhandled-error event. Failures that are expected are values instead.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void throwError(fmt::string_view format, fmt::format_args args);

template <class... Args>
[[noreturn]] void fail(fmt::format_string<Args...> format, Args&&... args) {
    throwError(format, fmt::make_format_args(args...));
}

/// `require(row, "cannot find sound {}", id)` throws an Error unless the condition holds, in every build.
template <class Condition, class... Args>
void require(const Condition& condition, fmt::format_string<Args...> format, Args&&... args) {
    if (!condition) throwError(format, fmt::make_format_args(args...));
}

}  // namespace dz
