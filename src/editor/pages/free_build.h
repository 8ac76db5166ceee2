#pragma once

#include <optional>
#include <set>

#include "bricks/building/operation_record.h"
#include "bricks/storage/data_loader.h"
#include "editor/pages/build_page.h"

namespace dz {

class BlockToolbar;
class FreeDrag;
class PaletteToolbar;
class PasterToolbar;
class ScaleControls;

/// The page on which the child builds freely: first with bricks, wheels and machines and then, after a test drive,
/// with stickers.
class FreeBuild final : public BuildPage {
public:
    explicit FreeBuild(DrawScene& scene);
    ~FreeBuild() override;

    BlockToolbar& blockBar() const { return *blockBar_; }
    FreeDrag& drag() const { return *drag_; }
    /// Where the alignment guides go.
    Group& indicatorGroup() const { return *indicatorGroup_; }

    /// The panels, the step bar and the slider make way while a finger is on a piece or on the canvas.
    void hide();
    void show();

    SaveContext saveContext() override;
    OperationRecord* operationRecorder() override { return &operationRecorder_; }
    Rect getBounds() override;
    void makeScaleSliderVisible(bool isVisible) override;
    void setCurrentScaleTarget(Piece& piece) override;
    void removeShadow(Piece& piece) override;
    bool checkCanGoToNextStep() const override;
    void prepareToBlock(Callback onDone) override;
    void prepareToAttach(Callback onDone) override;
    void clearSelf() override;

private:
    void onCreate() override;
    PieceGroup& openVehicle();
    void adoptOpenedPieces();
    bool isMisplaced(const Piece& piece);

    PaletteToolbar& currentToolbar() const;
    void finishStepChange(PaletteToolbar& toolbar, const Callback& onDone);
    void makePiecesTouchable();

    void registerRuntimeTouch();
    void removeRuntimeTouch();
    bool touch(const TouchEvent& event);
    void watchForLift(const TouchEvent& event);

    OperationRecord operationRecorder_;
    std::optional<DataLoader> dataLoader_;
    std::unique_ptr<FreeDrag> drag_;
    Handle<Group> indicatorGroup_;
    Handle<BlockToolbar> blockBar_;
    Handle<PasterToolbar> pasterBar_;
    Handle<ScaleControls> scaleControls_;
    Subscription canvasTouches_, liftWatch_;
    std::set<TouchId> fingersOnCanvas_;
};

}  // namespace dz
