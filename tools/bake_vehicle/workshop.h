#pragma once

#include "bake_vehicle/piece_list.h"
#include "bricks/building/rules.h"
#include "foundation/time/transition_manager.h"

namespace dz {

/// An editor without a child: drops listed pieces through the building rules, and saves the result.
class Workshop : public BuildHost {
public:
    Workshop();

    /// Builds the vehicle in the middle of the screen, just above where the toolbar would be. Throws, naming the piece,
    /// when the rules do not keep every one, and when the vehicle could not drive.
    void build(const std::vector<ListedPiece>& pieces);
    /// Saves it as the app does, and copies its files into `folder`.
    void saveTo(const std::filesystem::path& folder);

    Group& buildGroup() override { return vehicle_; }
    Group& tempGroup() override { return hand_; }
    Group& sceneView() override { return stage(); }
    TransitionManager& transitions() override { return transitions_; }
    OperationRecord* operationRecorder() override { return &recorder_; }
    Rect getBounds() override;
    void playBuildSound(BuildSound sound) override { lastSound_ = sound; }

private:
    Vec2 centeringShift(const std::vector<ListedPiece>& pieces);
    Piece& make(const ListedPiece& listed, Vec2 shift);
    void place(const ListedPiece& listed, Vec2 shift);

    PieceGroup& vehicle_;
    Group& hand_;
    TransitionManager transitions_;
    OperationRecord recorder_;
    BuildRules rules_;
    BuildSound lastSound_ = BuildSound::Place;
};

}  // namespace dz
