#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/ticket.h"
#include "engine/platform/directories.h"

/// Zip files. The work is done, and one of the callbacks called, on a later frame, unless the owner is gone by then.
namespace dz::zip_util {

struct CompressOptions {
    std::string zipFile;
    Directory zipBaseDir = Directory::Documents;
    /// Each goes in under its file name, without its folders.
    std::vector<std::string> srcFiles;
    Directory srcBaseDir = Directory::Documents;
};

struct UncompressOptions {
    std::string zipFile;
    Directory zipBaseDir = Directory::Documents;
    Directory dstBaseDir = Directory::Documents;
    /// Where in the destination directory the entries go: empty, or a folder ending in "/".
    std::string dstFolder;
    /// When not empty, the zip may hold only these bare names, each at most once.
    std::vector<std::string> onlyNames;
};

/// Gets the names of the unpacked files, within the destination folder.
using Unpacked = std::function<void(const std::vector<std::string>& response)>;

Ticket compress(const Owner& owner, CompressOptions options, Callback onDone, Callback onError = {});

/// Zips come from strangers. One with an absolute name, a "..", a link, a damaged entry or an absurd size fails
/// before anything is written.
Ticket uncompress(const Owner& owner, UncompressOptions options, Unpacked onDone, Callback onError = {});

}  // namespace dz::zip_util
