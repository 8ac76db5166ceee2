#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/millis.h"
#include "engine/render/renderer.h"

namespace dz::playtest {

/// Times frames for `stats`. Those that nobody sees, behind the splash or a loading curtain, are kept apart from the
/// rest. Owned by the Player.
class FrameMeter {
public:
    /// Frames that take longer than `reportAbove` are reported one by one, on standard error.
    explicit FrameMeter(std::optional<Millis> reportAbove) : reportAbove_(reportAbove) {}

    /// Keeps the largest blended draws of the open frame that blended the most pixels, for `takeFigures` to list. Once
    /// for each engine.
    void listBlendedDraws(int count);

    /// What the reports name as the cause of the frames that follow.
    void setOrigin(std::string origin) { origin_ = std::move(origin); }

    /// Runs the work and counts it towards the frame that ends next.
    void charge(const std::function<void()>& work);
    /// With what the renderer did for the frame, when it drew it.
    struct Drawing {
        int drawCalls = 0;
        PixelsDrawn pixels;
        Millis submitTime{};
        int kernelsCompiled = 0;
    };
    void endFrame(const Drawing& drawing);
    /// For when the app is about to start, or a script has put a curtain up between two frames.
    void noteCover() { wasCovered_ = true; }

    /// The fields of a JSON object, on the frames since the last call. The blended draws, when listed, go to standard
    /// error.
    std::string takeFigures();

private:
    struct Cost {
        Millis wall{};
        /// Processor time, which a busy machine hardly changes.
        Millis mainThread{};
        Millis allThreads{};
    };
    struct Tally {
        std::vector<double> openFrames;
        std::vector<double> coveredFrames;
        Millis openProcessorTime{};
        int maxDrawCalls = 0;
        /// Each the most of any open frame.
        PixelsDrawn maxPixels;
        Millis openSubmitTime{};
        Millis maxSubmitTime{};
        int openKernelsCompiled = 0;
        std::vector<BlendedDraw> worstBlended;
        /// The engine's frame that drew them, and the script line that it was at.
        std::int64_t worstBlendedFrame = 0;
        std::string worstBlendedOrigin;
    };

    static Cost readClocks();

    std::optional<Millis> reportAbove_;
    int blendedListed_ = 0;
    std::string origin_;
    bool wasCovered_ = false;
    Cost frame_;
    Tally tally_;
};

}  // namespace dz::playtest
