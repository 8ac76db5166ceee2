#pragma once

#include "actions/doodle/cut_scene.h"
#include "shell/sound/sound_handle.h"

namespace dz {

class SpineAnimation;
struct TouchEvent;

/// The cut scene of the levels: a shape on a sheet over the dimmed level, which the child cuts out by going once round
/// it with a finger while the scissors snip. Lifting the finger before the way round is done starts the cut afresh;
/// the close button cancels.
class ScissorsCut final : public CutScene {
public:
    static constexpr Vec2 SHEET_SIZE{1400, 1000};
    /// The share of the sheet that a fitted shape fills.
    static constexpr double FIT_SHARE = 0.7;

    explicit ScissorsCut(const CutSceneOptions& options);
    ~ScissorsCut() override;

    /// How far round the shape the finger has gone, in degrees.
    double turned() const { return turned_; }
    SpineAnimation& shape() const { return *shape_; }

private:
    bool touch(const TouchEvent& event);
    void beginCut(Vec2 point);
    void leaveTrail(Vec2 point);
    void stopCut();

    Handle<Group> sheet_, trail_;
    Handle<SpineAnimation> shape_;
    Vec2 centre_;
    std::optional<double> lastAngle_;
    double turned_ = 0;
    SoundHandle snipping_;
};

}  // namespace dz
