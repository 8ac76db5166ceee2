#pragma once

#include <string>

#include "config/asset_paths.h"
#include "engine/display/group.h"
#include "engine/display/text.h"

// What shows which page a PagerSlideView is on. Call `render` from its page renderer.
namespace dz {

struct DotStyle {
    double spacing = 80;
    std::string normalImage = image("/scene/select/ui6-heidian-2.png");
    std::string currentImage = image("/scene/select/ui6-heidian-1.png");
};

/// A row of dots, one for each page, which can be tapped.
class DotPager : public Group {
public:
    /// Replaces the row.
    Group& render(int current, int total, const DotStyle& style = {});
    void clear() { removeChildren(); }

    /// With the number of the page whose dot was tapped.
    Signal<int> onSelectPage;
};

/// The page and the page count, as text.
class NumberPager : public Group {
public:
    NumberPager();

    void render(int current, int total);
    Text& text() const { return *text_; }

private:
    Handle<Text> text_;
};

}  // namespace dz
