#pragma once

#include <string>
#include <vector>

#include "engine/platform/directories.h"

namespace dz {

class ButtonGroup;
class MyScene;
class WorkCard;

struct ShareOptions {
    std::string pictureFile;
    Directory pictureDir = Directory::Documents;
    std::string message;
    std::vector<std::string> url;
};

/// Hands a picture, a message and links to the share sheet of Android or iOS. The first share in a scene asks the
/// parental gate.
void share(MyScene& scene, const ShareOptions& options);

/// A button in the card's top right corner that does so. Null where the device cannot share.
ButtonGroup* addShareButton(MyScene& scene, WorkCard& card, ShareOptions options);

}  // namespace dz
