#pragma once

#include <string>
#include <vector>

#include "foundation/display/node.h"

namespace dz {

/// A layer of confetti that falls from the top of the screen, one new piece a frame. It stands at the stage's origin.
class Confetti : public Node {
public:
    /// The pictures are `prefix` with "1.png" to "6.png". Fallen pieces are not replaced.
    Confetti(std::string prefix, int maxCount) : prefix_(std::move(prefix)), maxCount_(maxCount) {}

    void start();
    void setPause(bool pause) { pause_ = pause; }
    void clear() { removeSelf(); }

private:
    struct Scrap {
        Handle<DisplayObject> picture;
        double drift;
        double turn;
    };

    void update();
    void addScrap();

    std::string prefix_;
    int maxCount_;
    int madeCount_ = 0;
    int frame_ = 0;
    bool pause_ = false;
    std::vector<Scrap> scraps_;
    Subscription frames_;
};

}  // namespace dz
