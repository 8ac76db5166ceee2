#pragma once

#include "screens/menu/menu_scene.h"

namespace dz {

struct PagerSlideViewCell;

/// Where the child chooses what to build: anything at all, or one of the course models.
class SelectScene final : public MenuScene {
public:
    /// Shows the grid anew, dropping it in from above.
    void dropGridIn();

private:
    struct Entry {
        std::string courseName;
        /// Both are empty for the free build.
        std::string imgPath = {};
        std::string dataPath = {};
    };

    void onCreate() override;
    void listEntries();
    void createSelectContainer();
    DisplayObject& addCell(const PagerSlideViewCell& cell);
    void addPicture(Group& card, const Entry& entry, Vec2 cellSize);
    void open(const Entry& entry, DisplayObject& card);
    void setPageNoInfo();
    void getPageNoInfo();

    std::vector<Entry> entries_;
    Handle<PagerSlideView> grid_;
};

}  // namespace dz
