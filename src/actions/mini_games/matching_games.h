#pragma once

#include <string>
#include <vector>

#include "actions/mini_games/mini_game_setup.h"
#include "engine/time/timers.h"
#include "level/host/mini_game_base.h"

namespace dz {

class BrickPicker;
class Joint;

/// The child drags the piece's objects, which vanish at the start, from a strip at the bottom of the screen back onto
/// their places. Once every one is home the strip leaves and the end object's player trigger fires. It is also the host
/// of every picker strip: the matching games below derive from it.
class ToyBrick : public MiniGameBase {
public:
    ToyBrick(GodotLoader& loader, LevelContext& ctx, const MiniGameSetup& setup);

    /// Slides the strip in, unless it is in.
    void show() override;
    /// Slides it out, unless it is out.
    void hide() override;
    void start() override { show(); }
    void stop() override;
    /// Fires the end object's player trigger.
    void playerTrigger();
    using MiniGameBase::playerTrigger;

    BrickPicker& pickerView() const { return *pickerView_; }
    const std::string& where() const { return where_; }

    // What the card pickers ask of their game.

    /// The objects that pieces are dropped on.
    const std::vector<Handle<DisplayObject>>& goals() const { return goals_; }
    /// A piece has been matched with that goal.
    virtual void checkPassed(DisplayObject& /*goal*/) {}
    /// A picker made these, and they go with the game.
    virtual void addGenerateObject(DisplayObject& /*object*/) {}
    virtual void addGenerateJoint(Joint& /*joint*/) {}

protected:
    /// For the subclasses, which make their own strips.
    struct Unbuilt {};
    ToyBrick(GodotLoader& loader, LevelContext& ctx, const MiniGameSetup& setup, Unbuilt);

    /// Takes the strip into the game's view, where it stands now as its shown position, and slides it out.
    void adoptPicker(BrickPicker& picker);
    /// Whether the strip was last sent in.
    bool isPickerIn() const;
    /// Lets the strip come in from below the screen, its centre `lift` below where the whole strip would show. A strip
    /// that is in only takes its new place, and stays in view.
    void placeAndShow(double lift);
    /// Scales a strip of cards to the camera's zoom since the game was made, which the card's width tells, but no wider
    /// than the screen; then `placeAndShow`. Every time from the strip as it was made.
    void showCards(const DisplayObject& defaultCard, double initWidth);

    Handle<DisplayObject> gameEndObject;
    std::vector<Handle<DisplayObject>> goals_;

private:
    Handle<BrickPicker> pickerView_;
    std::string where_;
};

/// `ToyBrick` for a road of pieces, whose strip follows the camera's zoom since the game was made: zoomed out, its
/// cells spread over the screen's width.
class MatchRoad final : public ToyBrick {
public:
    MatchRoad(GodotLoader& loader, LevelContext& ctx, const MiniGameSetup& setup);
    void show() override;

private:
    /// The first object, and its width at the start.
    Handle<DisplayObject> default_;
    double initWidth_ = 1;
};

/// Up to five shapes onto cards in the level that show their shades. After each match the strip leaves and that card's
/// player trigger fires; the level decides what follows, such as starting the game again. It has no end of its own.
class Match final : public ToyBrick {
public:
    Match(GodotLoader& loader, LevelContext& ctx, const MiniGameSetup& setup);
    void show() override;
    void checkPassed(DisplayObject& goal) override;

private:
    Handle<DisplayObject> defaultCard_;
    double initWidth_ = 1;
};

/// Shapes onto the cards that a train's wagons carry; once every wagon has its shape ("start_transport_objects"), the
/// train drives off the screen and the end object's player trigger fires. A slot is an object marked "numN", whose
/// shape must be dropped in the object marked "N".
class TrainMatch : public ToyBrick {
public:
    static constexpr const char* SIG_DEFAULT = "start_transport_objects";

    TrainMatch(GodotLoader& loader, LevelContext& ctx, const MiniGameSetup& setup);
    void show() override;
    std::string defaultSignal() const override { return SIG_DEFAULT; }
    void addGenerateObject(DisplayObject& object) override;
    /// The weld goes with the object that it holds.
    void addGenerateJoint(Joint& /*joint*/) override {}
    const std::string& matchType() const { return matchType_; }

protected:
    TrainMatch(GodotLoader& loader, LevelContext& ctx, const MiniGameSetup& setup, std::string matchType);
    void onRemove() override;
    /// All slots are filled.
    virtual void onAllMatched();

    Handle<DisplayObject> trainTail;

private:
    void depart();

    std::string matchType_;
    std::vector<Handle<Joint>> joints_;
    std::vector<Handle<DisplayObject>> generateObjects_;
    Handle<DisplayObject> defaultCard_;
    double initWidth_ = 1;
    Timer leave_, watch_;
    bool isDeparting_ = false;
};

/// `TrainMatch` with a wall of stones in place of the train: when the last slot is filled the strip leaves and the end
/// object's player trigger fires at once.
class StoneMatch final : public TrainMatch {
public:
    StoneMatch(GodotLoader& loader, LevelContext& ctx, const MiniGameSetup& setup);

private:
    void onAllMatched() override;
};

}  // namespace dz
