/*
 * Turns a std::exception from the build into its message, after cutting the stage back to its
 * earlier child count.
 */
#include "shell/trycall_display.h"

#include "engine/display/group.h"

namespace dz {

std::optional<std::string> trycallDisplayFunction(const Callback& build) {
    const int childrenBefore = stage().numChildren();
    try {
        build();
        return std::nullopt;
    } catch (const std::exception& error) {
        // Goes backwards, since each removal shifts the indices above it.
        for (int index = stage().numChildren() - 1; index >= childrenBefore; --index) stage().child(index).removeSelf();
        return error.what();
    }
}

}  // namespace dz
