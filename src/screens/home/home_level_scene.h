#pragma once

#include "level/context/root_context.h"
#include "level/host/game.h"

namespace dz {

class Background;
class Train;

/// The parade behind the home menu: a small level across which four course models drive, one after another, for ever.
/// The home scene owns it, and its display belongs to the group that it is given.
class HomeLevelScene final : public HostGame {
public:
    static constexpr int VEHICLE_COUNT = 4;

    /// With models drawn by lot.
    explicit HomeLevelScene(Group& parent);
    /// With these, in this order.
    HomeLevelScene(Group& parent, const std::vector<std::string>& models);
    ~HomeLevelScene() override;

    void startUpdate();
    void stopUpdate() { frames_.cancel(); }
    /// Takes everything down. Harmless the second time.
    void clearSelf();

    void setCarControllable(bool) override {}
    /// Hangs three still clouds between the background and the level.
    void initClouds();

    /// In the order in which they take turns.
    const std::vector<Handle<Train>>& trains() const { return trains_; }

private:
    /// One vehicle's way across the screen.
    struct Run {
        size_t train;
        bool hasStartedSuccessor = false;
    };

    void initLevel();
    void initTrains(const std::vector<std::string>& models);
    void enterFrame();
    /// False while it is still on its last run.
    bool setOff(size_t train);
    void recycle(Train& train);
    void standAt(Train& train, double x) const;

    RootContext ctx_;
    Handle<Group> view_;
    Handle<Group> clousGroup_;
    std::unique_ptr<LoaderManager> levelLoader_;
    std::unique_ptr<Background> bgLoader_;
    std::vector<Handle<Train>> trains_;
    std::vector<Run> trainsRunList_;
    Subscription frames_;
};

}  // namespace dz
