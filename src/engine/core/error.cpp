/*
 * Formats the message given to `fail` or `require` and throws it.
 */
#include "engine/core/error.h"

namespace dz {

void throwError(fmt::string_view format, fmt::format_args args) {
    throw Error(fmt::vformat(format, args));
}

}  // namespace dz
