#pragma once

#include "engine/display/text.h"
#include "foundation/storage/data.h"
#include "foundation/storage/file_util.h"
#include "online/network_module.h"
#include "shell/scene/my_scene.h"
#include "support/online/with_service.h"

namespace dz {

/// A client in a scene of its own, whose callbacks leave notes.
class ClientTest : public WithService<EngineTest> {
protected:
    using Notes = std::vector<std::string>;

    auto noting(std::string word) {
        return [this, word](auto&&...) { notes_.push_back(word); };
    }

    /// Lets every request end, and answers what has been noted since the last call.
    Notes outcome() {
        settle();
        EXPECT_FALSE(findShown("spinner"));
        return std::exchange(notes_, {});
    }

    /// Closes the failure popup and answers its text; empty when there was none.
    std::string takeTip() {
        DisplayObject* popup = findShown("network_fail_tips");
        if (!popup) return {};
        const std::string text = findShown("message", *popup)->as<Text>()->text();
        tap(shown("ui7-icon-x.png"));
        EXPECT_FALSE(findShown("network_fail_tips"));
        return text;
    }

    MyScene scene;
    NetworkModule client{scene};

private:
    Notes notes_;
};

}  // namespace dz
