#pragma once

#include "engine/core/millis.h"
#include "engine/display/rect_shape.h"
#include "engine/render/image_sheet.h"

namespace dz {

struct SpriteSequence {
    std::string name;
    /// Frames of the sheet, counted from 0.
    std::vector<int> frames;
    /// For one pass. When absent, a frame is shown for one step of the engine.
    std::optional<Millis> time;
    /// Passes before it stops on its last frame; 0 plays for ever.
    int loopCount = 0;
    /// A pass goes forwards and back again.
    bool bounces = false;
};

enum class SpriteEvent { Began, Next, Loop, Ended };

/// An image that plays sequences of a sheet's frames, and takes the size of each. It starts paused, on the first
/// frame of the first sequence.
class Sprite : public RectShape {
public:
    /// Throws when there is no sequence, or one is empty or names a frame that the sheet lacks.
    Sprite(ImageSheetRef sheet, std::vector<SpriteSequence> sequences);

    /// Starts again when the sequence has ended.
    void play();
    void pause() { playing_.cancel(); }
    bool isPlaying() const { return playing_.isActive(); }

    const std::string& sequence() const { return current().name; }
    /// Pauses on the sequence's first frame. An unknown name does that with the present sequence.
    void setSequence(std::string_view name);
    /// Within the sequence, counted from 0.
    int frame() const;
    /// Clamped to the sequence.
    void setFrame(int frame);
    int numFrames() const { return static_cast<int>(current().frames.size()); }

    double timeScale() const { return timeScale_; }
    void setTimeScale(double scale) { timeScale_ = std::max(scale, 0.0); }

    const ImageSheetRef& sheet() const { return sheet_; }

    Signal<SpriteEvent> onSprite;

private:
    const SpriteSequence& current() const { return sequences_[sequenceIndex_]; }
    int stepsPerPass() const;
    Millis frameTime() const;
    void advance();
    void showStep(int step);

    ImageSheetRef sheet_;
    std::vector<SpriteSequence> sequences_;
    int sequenceIndex_ = 0;
    /// Frames shown since the sequence began, over all passes.
    int step_ = 0;
    Millis elapsed_{};
    double timeScale_ = 1;
    Vec2 frameSize_;
    bool hasEnded_ = false;
    Subscription playing_;
};

}  // namespace dz
