#pragma once

#include <string>

/// What goes with a shared picture, in the current language. The links are empty in a build without a web site.
namespace dz::share_text {

// For one of the child's own vehicles.
std::string sharingGalleryUrl();
std::string sharingGalleryMessage();

// For a work of the online gallery.
std::string sharingVebViewUrl();
std::string sharingVebViewMessage();

}  // namespace dz::share_text
