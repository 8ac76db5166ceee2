#pragma once

#include <functional>
#include <string>
#include <vector>

#include "bricks/tables/car_sound_info.h"
#include "foundation/time/timer_manager.h"
#include "foundation/time/transition_manager.h"
#include "screens/create_train/train_carriage.h"

namespace dz {

class LayoutNode;
class PickerBase;
struct EngineSoundChoice;
struct TrainRecord;

/// Puts a train together: a row of slots, each holding at most one carriage, with chains between neighbours. It keeps
/// the row centred and within the screen, describes it as a train document and saves it as a gallery entry of its own,
/// with copies of every carriage's files. Its parent owns it, and it owns the carriages in its slots.
class TrainManager : public Node {
public:
    struct Slot {
        int id = 0;  ///< 1 is the front, the rightmost.
        Rect rect;   ///< On the stage. Its left and right edges move as the row is laid out.
        Vec2 initWH;
        Handle<DisplayObject> view;
        Handle<TrainCarriage> target;

        Vec2 center() const { return rect.center(); }
    };

    struct Options {
        /// On the stage: a carriage let go inside it goes into the nearest slot.
        Rect dropZone;
        /// Whether the train may go on to its sound: it has two carriages or more.
        std::function<void(bool)> setCanGoToNextStep;
    };

    static constexpr double CARRIAGE_DEFAULT_SCALE = 0.8;

    explicit TrainManager(Options options);

    /// The children of `slotGroup`, last first, become the slots, with outlines in their place; the slots stand on
    /// `ground`.
    void buildSlots(LayoutNode& slotGroup, const DisplayObject& ground);
    /// Whose drag handling the placed carriages get.
    void setPicker(PickerBase& picker);

    /// Places a carriage let go inside the drop zone: into the nearest slot, taking the place of or swapping with the
    /// carriage there.
    void addCarraige(TrainCarriage& carriage);
    /// Takes it out of its slot, if it has one, and deletes it.
    void removeCarriage(TrainCarriage& carriage);
    void deleteCarriage(TrainCarriage& carriage);
    bool hasCarriage(const TrainCarriage& carriage) const;
    bool checkCanGoToNextStep() const { return filledCount() >= 2; }
    virtual void setCanGoToNextStep(bool can);
    const Rect& getBounds() const { return bounds_; }

    void setSoundInfo(const EngineSoundChoice& choice);
    /// For a picture of that width to fit the row when every slot holds one like it.
    double getCarriageScaleValue(const DisplayObject& picture) const;
    double getCarriageDefaultScaleValue() const { return CARRIAGE_DEFAULT_SCALE; }
    /// Couples every two neighbours with that picture of "assets/game_road/chains/"; empty leaves the chains be.
    void createChains(const std::string& chainPicture);

    /// Closes the gaps: the carriages keep their order and fill the first slots.
    void shrink();
    void makeCarriagesDraggable(bool on);
    void prepareToCreateTrain();
    void prepareToSelectSound();

    TrainRecord toData() const;
    /// Saves the train as "data/<savedName>/" and lists it once. A failure is told to the child, `onFailed` follows
    /// the alert's OK, and the folder is left to be removed at the next start unless a later save succeeds.
    void save(std::function<void(const std::string& name)> onSaved, Callback onFailed = {});

    const std::vector<Slot>& slots() const { return boundsList_; }
    const std::vector<Handle<DisplayObject>>& chains() const { return chains_; }
    /// The train's folder under "data/", named as the manager is made by a name that no folder there and no entry of
    /// the gallery has then; every save of this manager goes into it.
    const std::string& savedName() const { return savedName_; }
    double currentScaleValue() const { return currentScaleValue_; }

protected:
    /// Moves the carriage into the slot, against its right and bottom edges; answers its left edge.
    double setCarriagePosition(TrainCarriage& carriage, const Slot& slot);
    /// Slides it there, to a place in its parent.
    virtual void moveCarriage(TrainCarriage& carriage, Vec2 position, double scale);
    virtual DisplayObject& onCreateChain(const std::string& path);
    virtual void updateBoundsView(const Slot& slot);

    void setCarriage(TrainCarriage* carriage, Slot& slot);
    void updateCurrentScaleValue();
    void updateBoundsList(double gap);
    int filledCount() const;
    Slot* slotOf(const TrainCarriage& carriage);
    Slot& nearestSlot(const TrainCarriage& carriage);
    Group& outlineGroup() const { return *outlineGroup_; }

    Rect bounds_;
    std::vector<Slot> boundsList_;
    Handle<Group> chainsGroup_;
    Handle<Group> carriagesGroup_;
    Handle<Group> outlineGroup_;
    std::string savedName_;
    std::vector<Handle<DisplayObject>> chains_;
    std::string chainName_;
    VehicleSound sound_;
    double defaultDistanceBetweenBounds_ = 0;
    double distanceBetweenBounds_ = 40;
    double distanceBetweenBounds2_ = 30;
    double currentScaleValue_ = CARRIAGE_DEFAULT_SCALE;
    double limitWidth_ = 0;
    TimerManager timerMgr_{*this};
    TransitionManager transMgr_;

private:
    /// Lists the saved train once, and keeps the next start from removing it.
    bool listTrain() const;

    std::function<void(bool)> onCanGoToNextStep_;
    Handle<PickerBase> picker_;
};

}  // namespace dz
