#pragma once

#include <string_view>

// Checks for names that come from outside: a zip, a downloaded vehicle, a server's answer. Both kinds of slash count
// as separators, since the name may have been made on any system.
namespace dz {

/// Whether the path, put after a folder's, names that folder or something in it: it is relative and has no ".." step.
bool staysInFolder(std::string_view path);

/// Whether it is the name of one file or folder, and no path.
bool isPlainName(std::string_view name);

}  // namespace dz
