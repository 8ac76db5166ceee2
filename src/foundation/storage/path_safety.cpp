/*
 * Judges names by their text alone, so links on the disk go unnoticed here.
 */
#include "foundation/storage/path_safety.h"

#include "foundation/collections/table_ext.h"
#include "foundation/text/string_ext.h"

namespace dz {

bool staysInFolder(std::string_view path) {
    // Makes "a\..\b" split into the same steps as "a/../b".
    const std::string steps = string_ext::replaceAll(path, "\\", "/");
    return !steps.starts_with('/') && !contains(string_ext::fastSplit(steps, '/'), "..");
}

bool isPlainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == name.npos;
}

}  // namespace dz
