#pragma once

#include <vector>

#include "ui/pickers/picker_view.h"

namespace dz {

class ToyBrick;

/// On a cell, and on each piece pulled out of it: which item it stands for.
struct PickerCell {
    int item = 0;
};

/// On a piece while it is out of its cell.
struct PickerPiece {
    int item = 0;
    /// Where it flies back to, in content coordinates.
    Vec2 initPos;
    Handle<DisplayObject> origin;
};

/// The strip at the bottom of the screen from which the child drags pieces onto their places in the level. This one
/// offers a copy of each of the game's level objects, which it hides: the place stays empty until its piece lands
/// there. The game owns it, in its view, and moves it; the strip's tweens and delays run on the game's.
class BrickPicker : public PickerView {
public:
    /// Against what the strip's width is measured: its background, or the screen; a strip fitted to the screen also
    /// grows its background to its tallest piece.
    enum class Fit { Background, Screen };

    BrickPicker(ToyBrick& game, std::vector<Handle<DisplayObject>> objects, Fit fit = Fit::Background);
    void onCreate() override;

    /// Every piece has landed on its place. A piece that is dragged or flies back is not home.
    virtual bool checkComplete() const;

    /// The shown position, in the game's view; the game sets it.
    Vec2 initPos;
    DisplayObject& background() const { return *background_; }
    const std::vector<Handle<DisplayObject>>& cellsList() const { return cellsList_; }
    double deltaW() const { return deltaW_; }
    int landedCount() const { return landedCount_; }

    /// How the strip stood when it was made, so that every fit to the camera starts from the same place.
    struct FirstState {
        Vec2 scale{1, 1};
        Vec2 backgroundScale{1, 1};
        Vec2 listSize;
        /// As the list scrolls once it has rolled in.
        bool isScrollable = false;
        std::vector<Vec2> cellPositions;
        /// Of each cell's picture, where a card cell has one.
        std::vector<Vec2> shapeScales;
    };
    const FirstState& firstState() const { return firstState_; }
    /// Puts the strip and its cells back as they were made.
    void restoreFirstState();

protected:
    /// Step by step, for the subclasses.
    virtual void initBackground(double tallest);
    virtual void initPickerPosition();
    /// The widest that the list may be before it scrolls.
    virtual double widthLimit() const;
    virtual int itemCount() const { return static_cast<int>(objects_.size()); }
    /// Hides whatever the child is to fill.
    virtual void hideItems();
    /// The picture of a card cell, or null.
    virtual DisplayObject* shapeOf(const DisplayObject& /*cell*/) const { return nullptr; }

    void onCellRender(int index) override;
    void onCellsRendered(PickerOptions& options) override;
    DisplayObject* onNewItem(DisplayObject& cell) override;
    void onDragBegan(DisplayObject& piece, const CardTouch& event) override;
    void onDragEnded(DisplayObject& piece, const CardTouch& event) override;

    /// Lines the cell up after the one before.
    void placeCell(DisplayObject& cell, int index);
    /// Sends the piece back to its cell, and gives the cell back.
    void flyBack(DisplayObject& piece, Callback onBack);
    /// A tween of the piece to a content position, on the game's tweens.
    void flyTo(DisplayObject& piece, Vec2 content, TweenOptions options);
    /// Runs `complete` the first time that `checkComplete` holds, and never again.
    void completeOnce(const Callback& complete);
    void play(const std::string& sound) const;

    ToyBrick& game_;
    double startX_ = 0;
    double deltaW_;
    double cameraInitScale_ = 1;
    int landedCount_ = 0;
    bool isComplete_ = false;
    std::vector<Handle<DisplayObject>> cellsList_;
    Handle<DisplayObject> background_;

private:
    DisplayObject& copyOf(Group& parent, const DisplayObject& item) const;

    /// The level objects that the cells stand for; none for a card picker.
    std::vector<Handle<DisplayObject>> objects_;
    Fit fit_;
    FirstState firstState_;
};

}  // namespace dz
