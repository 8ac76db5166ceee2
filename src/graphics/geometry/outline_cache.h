#pragma once

#include "engine/core/rect.h"
#include "engine/geometry/ring.h"

#include <array>
#include <future>
#include <map>
#include <string>

namespace dz {

/// Traces packaged pictures, each only once: a vehicle has many bricks of few kinds. Owned by the Engine.
class OutlineCache {
public:
    /// The outline within `frame`, from the frame's top-left corner. `pictureSize` is the size of the whole picture
    /// in the units of the frame and of the answer, however many pixels the file has.
    /// Empty when the picture is missing, damaged or clear.
    const geometry::Ring& outlineOf(const std::string& path, Vec2 pictureSize, const Rect& frame, double coarseness);
    /// Starts tracing what `outlineOf` will be asked for with the same arguments, on a thread of its own, so that the
    /// picture is not decoded in the frame that needs its outline.
    void prepare(const std::string& path, Vec2 pictureSize, const Rect& frame, double coarseness);

private:
    using Key = std::pair<std::string, std::array<double, 7>>;

    /// Reads the file here, since the assets are the engine's thread's, and traces it where `launch` says.
    std::shared_future<geometry::Ring>& trace(std::launch launch, const std::string& path, Vec2 pictureSize,
                                              const Rect& frame, double coarseness);

    std::map<Key, std::shared_future<geometry::Ring>> outlines_;
};

OutlineCache& outlines();

}  // namespace dz
