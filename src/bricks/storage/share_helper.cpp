/*
 * Packs a work's folder into a zip, and unpacks such a zip into a work's folder. Both ways of
 * unpacking meet in `unpack`, which extracts into a scratch folder of the temporary directory and
 * hands the extracted names to `install`; that moves the files into the documents directory and
 * then lists the work. The scratch folder is removed before a callback runs, whatever the outcome.
 * A name or a write that fails before any zip work is reported by a zero-delay timer, after the
 * call has returned its ticket.
 */
#include "bricks/storage/share_helper.h"

#include <algorithm>

#include "bricks/storage/gallery_list.h"
#include "bricks/storage/saved_vehicle.h"
#include "engine/time/timers.h"
#include "foundation/storage/file_util.h"
#include "foundation/storage/path_safety.h"
#include "foundation/storage/zip_util.h"
#include "foundation/text/identifiers.h"

namespace dz::share_helper {
namespace {

using enum Directory;

constexpr int NEW_NAME_LENGTH = 16;

/// A name that comes from outside becomes a folder and a file name: no path, and no ".." at all.
bool isWorkName(const std::string& name) {
    // The second test also refuses two dots inside a name, such as `a..b`.
    return isPlainName(name) && name.find("..") == std::string::npos;
}

Ticket failLater(const Owner& owner, Callback onFail) {
    return timers().after(owner, 0ms, [onFail = std::move(onFail)] {
        if (onFail) onFail();
    });
}

/// The prefix, random letters and the suffix: a name that the directory does not have yet, for files of one unpacking
/// alone.
std::string unusedName(std::string_view prefix, std::string_view suffix, Directory dir) {
    // The whole name is tested, not the letters alone, since prefix and suffix decide which file
    // or folder it is.
    const auto fileName = [&](const std::string& letters) { return fmt::format("{}{}{}", prefix, letters, suffix); };
    return fileName(freeUID(NEW_NAME_LENGTH,
                            [&](const std::string& letters) { return file_util::exists(fileName(letters), dir); }));
}

bool isComplete(const std::vector<std::string>& names) {
    return std::ranges::find(names, "data.json") != names.end() && std::ranges::find(names, "thumb.png") != names.end();
}

/// Moves the unpacked files into the work's folder and lists the work once, as the newest.
bool install(const std::string& scratch, const std::vector<std::string>& names, const std::string& name, bool isTemp) {
    // Tested before the folder is made, so an incomplete package leaves the documents untouched;
    // body.png and record.json may be missing.
    if (!isComplete(names)) return false;
    const std::string folder = vehicleFolder(name);
    if (!file_util::makeDirP(folder)) return false;
    for (const std::string& file : names) {
        if (!file_util::move(scratch + file, Temporary, folder + file, Documents)) return false;
    }
    // Loaded only now, so that nothing listed while the package was unpacked is lost.
    GalleryList list = GalleryList::load();
    // Takes out the entry that a work unpacked again under its old name already has, so that the
    // one pushed next stands alone.
    list.take(name);
    list.entries.push_back({.name = name, .isTemp = isTemp});
    return list.save();
}

Ticket unpack(const Owner& owner, const std::string& zipFile, Directory dir, const std::string& name, bool isTemp,
              bool isOurPackage, Callback onDone, Callback onFail) {
    const std::string scratch = unusedName("package_", "/", Temporary);
    // Copies all it needs, because it runs after this function has returned.
    const auto finish = [=](bool isInstalled) {
        file_util::removeDirRecursive(scratch, Temporary);
        // A package handed in through `unzip` stays when it could not be installed; one that
        // `unzip2` wrote goes either way.
        if (isInstalled || isOurPackage) file_util::deleteFile(zipFile, dir);
        const Callback& callback = isInstalled ? onDone : onFail;
        if (callback) callback();
    };
    return zip_util::uncompress(
        owner,
        {.zipFile = zipFile,
         .zipBaseDir = dir,
         .dstBaseDir = Temporary,
         .dstFolder = scratch,
         .onlyNames = {PACKAGE_FILES.begin(), PACKAGE_FILES.end()}},
        [=](const std::vector<std::string>& names) { finish(install(scratch, names, name, isTemp)); },
        [=] { finish(false); });
}

}  // namespace

Ticket zip(const Owner& owner, const std::string& name, Packed onDone, Callback onFail) {
    if (!isWorkName(name)) return failLater(owner, std::move(onFail));
    const std::string folder = vehicleFolder(name);
    std::vector<std::string> files{folder + "thumb.png", folder + "data.json"};
    if (file_util::fileExists(folder + "body.png", Documents)) files.push_back(folder + "body.png");
    const std::string zipFile = name + ".zip";
    file_util::deleteFile(zipFile, Temporary);
    return zip_util::compress(
        owner, {.zipFile = zipFile, .zipBaseDir = Temporary, .srcFiles = std::move(files)},
        [zipFile, onDone = std::move(onDone)] {
            // Nothing here deletes the finished zip but the next `zip` of the same name.
            if (onDone) onDone(zipFile, Temporary);
        },
        std::move(onFail));
}

Ticket unzip(const Owner& owner, const std::string& zipFile, Directory dir, bool isTemp, Callback onDone,
             Callback onFail) {
    return unpack(owner, zipFile, dir, newVehicleName(), isTemp, false, std::move(onDone), std::move(onFail));
}

Ticket unzip2(const Owner& owner, std::string_view bytes, const std::string& name, Directory dir, bool isTemp,
              Callback onDone, Callback onFail) {
    if (!isWorkName(name)) return failLater(owner, std::move(onFail));
    // Random letters keep a second unpacking of the same name from writing over this package.
    const std::string zipFile = unusedName(name + "_", ".zip", dir);
    if (!file_util::write(zipFile, bytes, dir)) return failLater(owner, std::move(onFail));
    return unpack(owner, zipFile, dir, name, isTemp, true, std::move(onDone), std::move(onFail));
}

}  // namespace dz::share_helper
