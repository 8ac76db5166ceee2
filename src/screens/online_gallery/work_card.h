#pragma once

#include "engine/platform/directories.h"
#include "foundation/display/node.h"

namespace dz {

class ButtonGroup;

/// A picture file, and the scale at which it is shown.
struct Thumb {
    /// Null when the file cannot be read.
    DisplayObject* addTo(Group& parent) const;

    std::string path;
    Directory directory = Directory::Documents;
    double scale = 1;
};

/// The look of one vehicle in the online gallery: a frame that is a button, and what is put on it.
class WorkCard : public Node {
public:
    explicit WorkCard(int tabId);

    Vec2 frameSize() const;
    /// Absent until one is shown.
    const std::optional<Thumb>& tiedThumb() const { return tiedThumb_; }
    /// Makes it small enough for the frame. Answers the picture, or null when it cannot be read.
    DisplayObject* showThumb(std::string path, Directory directory);

    /// It stays a pale frame that takes no taps.
    void leaveBlank();
    void showDownloadCount(double count);
    void markDownloaded();
    /// It takes no more taps.
    void markUploaded();
    ButtonGroup& addReplayButton(Callback onPress, Callback onRelease);
    /// The centre of something small in a corner; each component of `corner` is -1 or 1.
    Vec2 cornerPosition(Vec2 corner) const;
    /// Where the replay button stands, and a spinner in its place while the work's document loads.
    Vec2 replayPosition() const;

    Signal<> onRelease;

private:
    void addMark(Vec2 corner);

    Handle<ButtonGroup> button_;
    std::optional<Thumb> tiedThumb_;
};

}  // namespace dz
