#include "online/media/video_rect.h"

#include "engine/core/error.h"
#include "engine/display/group.h"
#include "foundation/log.h"
#include "online/media/fake_video_rect.h"

namespace dz {

VideoRectControls& addVideoRect(Group& parent, const MovieRectOptions& options) {
    try {
        return parent.add<VideoRect>(options);
    } catch (const Error& error) {
        logger().info(error.what());
        return parent.add<FakeVideoRect>(options);
    }
}

}  // namespace dz
