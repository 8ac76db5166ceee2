#pragma once

#include <string>
#include <vector>

#include "actions/mini_games/tools/brick_picker.h"

namespace dz {

/// One cell of a card picker: a shape, and where it belongs. A filler has only its picture, and never fits anywhere.
struct MatchItem {
    /// The shape's picture.
    std::string path;
    /// Of the card base, as the image-info table lists it.
    double contentWidth = 0;
    /// The goals whose cards show this shape's shade (`Match`).
    std::vector<Handle<DisplayObject>> matches = {};
    /// Where the piece must be dropped, and the card in the level that it completes (`TrainMatch`).
    Handle<DisplayObject> matchRegion = {}, matchView = {};
    /// A card that shows the shade, by whose size the shape is drawn.
    Handle<DisplayObject> card = {};
};

/// On a goal of `Match` and a slot of `TrainMatch`: whether its shape has come, and the card that shows it.
struct MatchGoal {
    bool isCheckPassed = false;
    Handle<DisplayObject> matchView;
};

/// A card in the level shows its shade until its shape is matched, and then the shape.
void showMatchedShape(DisplayObject& card);

/// A picker whose cells are cards with a shape on them. Dragging takes the shape off its card, which stays behind; a
/// shape that misses flies back onto it. The subclasses decide where a shape fits.
class CardPicker : public BrickPicker {
public:
    CardPicker(ToyBrick& game, std::vector<MatchItem> items);

    const std::vector<MatchItem>& items() const { return items_; }

protected:
    int itemCount() const override { return static_cast<int>(items_.size()); }
    void hideItems() override {}
    void initBackground(double tallest) override;
    void initPickerPosition() override;
    DisplayObject* shapeOf(const DisplayObject& cell) const override;

    void onCellRender(int index) override;
    void onCellsRendered(PickerOptions& options) override;
    DisplayObject* onNewItem(DisplayObject& cell) override;
    void onDragBegan(DisplayObject& piece, const CardTouch& event) override;

    const MatchItem& itemOf(const DisplayObject& piece) const;
    /// "wrong1" over any goal of the game, else "drop_block"; then back to the card, which can be dragged again.
    void miss(DisplayObject& piece);
    /// The piece flies into the content bounds of the target and fades.
    void flyInto(DisplayObject& piece, const DisplayObject& target, bool resize, Callback then);

    std::vector<MatchItem> items_;
};

/// The strip of `Match`: a shape fits on any goal whose card shows its shade and that has not had its shape yet.
class MatchPicker final : public CardPicker {
public:
    using CardPicker::CardPicker;

private:
    void onDragEnded(DisplayObject& piece, const CardTouch& event) override;
};

/// The strip of the train games: a shape fits in the region of its slot. Once every slot has its shape the game hears
/// of it, 200 ms later, once.
class TrainMatchPicker : public CardPicker {
public:
    TrainMatchPicker(ToyBrick& game, std::vector<MatchItem> items, int completeCount);

    bool checkComplete() const override { return matchOkCount_ == completeCount_; }
    int matchOkCount() const { return matchOkCount_; }

protected:
    void onDragEnded(DisplayObject& piece, const CardTouch& event) override;
    /// A hit has counted; the piece is to go home.
    virtual void land(DisplayObject& piece, const MatchItem& item);
    /// After the piece has landed.
    void afterLanding();

    int matchOkCount_ = 0;
    int completeCount_;
};

/// For numbers: the number stays where it is dropped, standing in its region, welded to its card.
class TrainMatchNumberPicker final : public TrainMatchPicker {
public:
    using TrainMatchPicker::TrainMatchPicker;

private:
    void land(DisplayObject& piece, const MatchItem& item) override;
};

/// The shape fades into its card, and the card keeps its shade.
class TrainMatchAnimalPicker final : public TrainMatchPicker {
public:
    using TrainMatchPicker::TrainMatchPicker;

private:
    void land(DisplayObject& piece, const MatchItem& item) override;
};

}  // namespace dz
