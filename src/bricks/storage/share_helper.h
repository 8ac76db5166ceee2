#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/ticket.h"
#include "engine/platform/directories.h"

/// A work packed into a zip of its bare files, and such a package unpacked into a new work of the gallery. The work is
/// done, and exactly one of the callbacks called, on a later frame, unless the owner is gone by then.
namespace dz::share_helper {

/// The only files a work package may hold, each once.
inline constexpr std::array<std::string_view, 4> PACKAGE_FILES{"thumb.png", "data.json", "body.png", "record.json"};

using Packed = std::function<void(const std::string& zipFile, Directory zipDir)>;

/// Packs "data/<name>/" into "<name>.zip" in the temporary directory: its thumb.png, data.json and body.png if any.
Ticket zip(const Owner& owner, const std::string& name, Packed onDone, Callback onFail = {});

/// Unpacks a package into a new work with a new name, listed last in the gallery, and deletes the package. A package
/// with a name other than the known ones, a name twice, or without its data.json or thumb.png writes nothing.
Ticket unzip(const Owner& owner, const std::string& zipFile, Directory dir, bool isTemp, Callback onDone,
             Callback onFail = {});

/// Writes the bytes to a package file of its own in the directory and unpacks them into the work of that name, which
/// the gallery then lists once, last. The package file goes afterwards, whatever the outcome.
Ticket unzip2(const Owner& owner, std::string_view bytes, const std::string& name, Directory dir, bool isTemp,
              Callback onDone, Callback onFail = {});

}  // namespace dz::share_helper
