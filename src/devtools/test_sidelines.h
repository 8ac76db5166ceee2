#pragma once

#include "devtools/base.h"

namespace dz {

/// The pieces that the app keeps beside its main road and no screen shows, each laid out to be tried by hand:
/// `sidelines:lists` the base scene's corner button and paged grid with dots; `sidelines:slides` the earlier draggable
/// grid with its page numbers.
class TestSidelines final : public TestBase {
public:
    static inline const std::vector<std::string> EXPERIMENTS{"lists", "slides"};

private:
    void init(const std::optional<DevPageOptions>& options) override;
    void showLists();
    void showSlides();
};

}  // namespace dz
