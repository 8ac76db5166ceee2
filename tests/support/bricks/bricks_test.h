#pragma once

#include "bricks/building/rules.h"
#include "bricks/storage/saved_vehicle.h"
#include "foundation/time/timer_manager.h"
#include "foundation/time/transition_manager.h"
#include "support/engine/engine_test.h"

namespace dz {

// Pieces that every test can count on.
inline const std::string BRICK = "blocks-block-red-2";  ///< A box of 4 x 2 cells.
inline const std::string CAB = "blocks-head-blue-1";    ///< 4 x 4 cells, with a traced outline.
inline const std::string WHEEL = "equips-tire-1-3";
inline const std::string STICKER = "pasters-logo-nil-star";
inline const std::string BAFFLE = "pasters-baffle-black-1";
inline const std::string STRIPE = "pasters-line-deco-1";

/// An editor with a toolbar across the bottom of the screen and nothing else to see. It notes what the rules ask.
class TestEditor : public BuildHost {
public:
    static constexpr double TOOLBAR_TOP = 1600;

    /// Goes on with a loaded vehicle when one is given.
    explicit TestEditor(PieceGroup* loaded = nullptr);

    /// The grid point that many cells right of and below the screen's corner.
    static Vec2 corner(double column, double row);

    /// Makes a piece as a toolbar does, with a finger on it.
    Piece& take(const std::string& name, Vec2 position);
    void grab(Piece& piece);
    /// Moves the finger so that the piece, unsnapped, would stand at `position`.
    void dragTo(Piece& piece, Vec2 position);
    void drop(Piece& piece, TouchPhase phase = TouchPhase::Ended);
    /// Takes a new piece to a place and drops it. Empty when the rules did not keep it.
    Handle<Piece> place(const std::string& name, Vec2 position);
    /// A cab on a brick on two wheels, with a baffle, a stretched stripe and a flipped sticker.
    void buildCar();

    Group& buildGroup() override { return vehicle; }
    Group& tempGroup() override { return hand; }
    Group& sceneView() override { return stage(); }
    TransitionManager& transitions() override { return transMgr; }
    OperationRecord* operationRecorder() override { return &recorder; }
    Rect getBounds() override;
    Rect getBounds2(std::string_view name) override;
    void playBuildSound(BuildSound sound) override { sounds.push_back(sound); }
    void setCanGoToNextStep(bool canGo) override { canGoOn = canGo; }

    PieceGroup& vehicle;
    Group& hand;
    TransitionManager transMgr;
    OperationRecord recorder;
    BuildRules rules;
    std::vector<BuildSound> sounds;
    bool canGoOn = false;

private:
    TouchEvent finger(TouchPhase phase) const;

    Vec2 finger_;
    Vec2 grip_;  ///< From the held piece to the finger.
};

std::vector<std::string> pieceNames(const Group& group);

/// Copies one of the baked vehicles of "assets/vehicles/" into the gallery, under its own name.
void installVehicle(const std::string& name);

}  // namespace dz
