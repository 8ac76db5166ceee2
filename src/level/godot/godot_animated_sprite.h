#pragma once

#include "level/godot/godot_sprite.h"

namespace dz {

/// A sprite that plays the animations of its record, whose frames are either boxes of a sheet or files of their own.
/// A sheet keeps exact time and heeds the time scale. Files play at their nominal rate, and never skip a frame.
class GodotAnimatedSprite : public GodotSprite {
public:
    /// Throws unless the record is an animated one.
    explicit GodotAnimatedSprite(godot::SpriteRecord record);

    /// After the last pass it starts again from the first frame.
    void play();
    void pause() { playing_.cancel(); }
    bool isPlaying() const { return playing_.isActive(); }

    const std::string& sequence() const { return current_->name; }
    /// An unknown name changes nothing. A sheet also pauses on the first frame.
    void setSequence(std::string_view name);
    int numFrames() const { return static_cast<int>(current_->frames.size()); }
    /// The one on screen, counted from 0 within the animation.
    int frame() const { return shown_; }
    /// Clamped to the animation.
    void setFrame(int frame);

    double timeScale = 1;

private:
    const godot::AnimationSet& animations() const { return *godotData().animation; }
    void show(int frame);
    void advance();
    /// Counts a pass, and stops after the last.
    void endPass();

    std::vector<TextureRegion> pictures_;
    const godot::AnimationRecord* current_ = nullptr;
    int shown_ = 0;
    /// The frame that the next step shows.
    int next_ = 0;
    int loopCount_ = 0;
    Millis timePast_{};
    Subscription playing_;
};

}  // namespace dz
