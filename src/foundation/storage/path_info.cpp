/*
 * Splits a path as text, without asking the disk.
 */
#include "foundation/storage/path_info.h"

#include <algorithm>

namespace dz {

PathInfo pathinfo(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    const std::size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
    const std::string name(path.substr(nameStart));
    // Without a dot, the extension is empty and the basename is the whole name; ".x" gives an
    // empty basename.
    const std::size_t dot = std::min(name.find('.'), name.size());
    return {std::string(path.substr(0, nameStart)), name, name.substr(0, dot), name.substr(dot)};
}

}  // namespace dz
