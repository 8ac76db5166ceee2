#pragma once

#include <vector>

#include "editor/toolbars/toolbar.h"

namespace dz {

class CourseBuild;
class DragScrollList;
struct SlotClass;

/// The toolbar of a course build. It has one card for each name among the model's pieces, for as long as a piece of
/// that name is still to be taken.
class CourseBuildToolbar final : public Toolbar {
public:
    explicit CourseBuildToolbar(CourseBuild& page);

    /// Shows or hides the card of these slots, as they stand now. The other cards close up or make room, and the page
    /// is told whether any are left.
    void updateCard(const SlotClass& slots);

private:
    struct Card {
        const SlotClass* slots;
        DisplayObject* view;
        double width;
    };

    /// Lays out bricks, then equipment, stickers and wheels, centred on the parent's origin.
    std::vector<Card> loadBlocksByGroup(Group& layer) const;
    void closeUpCards(const Card& changed);
    void enterFrame() override;

    CourseBuild& page_;
    DragScrollList* list_ = nullptr;
    std::vector<Card> cards_;
    Group* shadowLayer_ = nullptr;
    std::vector<Card> shadows_;
};

}  // namespace dz
