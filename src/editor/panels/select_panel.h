#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/display/group.h"

namespace dz {

class DrawScene;
struct TabInfo;

/// The cards that switch a toolbar's tabs: a row on tablets, a column on phones. Tabs count from 0.
class SelectPanel final : public Group {
public:
    struct Style {
        /// The tablets' layout; the phones' has a "2" added.
        std::string layoutName;
        std::string iconPrefix;
    };

    SelectPanel(DrawScene& scene, std::span<const TabInfo> tabs, const Style& style);

    /// Shows that card as the chosen one, without sound or callback.
    void selectByIndex(int index);

    /// Hears every press, also that of the chosen card.
    std::function<void(int index)> onSelect;

private:
    struct Card {
        Group* button;
        DisplayObject* unchosen;
        DisplayObject* chosen;
        double restingX;
    };

    std::vector<Card> cards_;
};

}  // namespace dz
