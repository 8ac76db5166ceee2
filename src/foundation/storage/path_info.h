#pragma once

#include <string>
#include <string_view>

namespace dz {

/// The parts of "assets/images/a.b.png". The extension starts at the FIRST dot of the file name.
struct PathInfo {
    std::string dirname;   ///< "assets/images/"
    std::string filename;  ///< "a.b.png"
    std::string basename;  ///< "a"
    std::string extname;   ///< ".b.png"
};

PathInfo pathinfo(std::string_view path);

}  // namespace dz
