#pragma once

#include <string>
#include <vector>

#include "app/app.h"
#include "engine/engine.h"
#include "playtest/frame_meter.h"
#include "playtest/script.h"
#include "service_stub/service_stub.h"

namespace dz::playtest {

struct Options {
    Device device;
    std::uint64_t seed = 1;
    /// Empty for a fresh temporary one.
    std::filesystem::path documents;
    /// The address of the web service, the web site and the developers' test server.
    std::optional<std::string> service;
    /// Runs the stand-in service in the same process, at that address.
    bool stub = false;
    /// Both the target store and the payment type.
    std::optional<std::string> store;
    bool drawsEveryFrame = false;
    /// When set, the script is broken off at a random line, and the monkey takes over for so many frames.
    std::optional<int> derailFrames;
    /// Apart from `seed`, since a script may hold only for its own.
    std::uint64_t derailSeed = 1;
    /// Where a picture of the screen goes when the script fails; empty for nowhere.
    std::filesystem::path lastShot;
    /// Slower frames are reported one by one.
    std::optional<Millis> slowFrame;
    /// How many of the largest blended draws of the worst frame `stats` lists.
    int blendedListed = 0;
    /// The developer page that start-up opens, as DOZOMAT_DEV_PAGE names it.
    std::optional<std::string> devPage;
    // What the `dev` preset builds in: the developer overlays, and the developer scenes and pages.
    bool debug = false;
    bool testMode = false;
    Variables variables;
    std::filesystem::path script;
};

/// The stand-in service that `--stub` started, or null.
ServiceStub* runningStub();

/// The lines that the app's log has written since it last started, which go on to the standard output as well.
const std::vector<std::string>& consoleLines();

/// What a scene has made and left running, which must come back to the same figures after it has been left and entered
/// again.
struct Residue {
    int objects = 0;
    int bodies = 0;
    int joints = 0;
    int timers = 0;
    int tweens = 0;

    bool operator==(const Residue&) const = default;
};

Residue residueNow();
/// What `stats` kept under that name, or null.
const Residue* keptResidue(std::string_view name);

/// The real app on the stepped clock, and the fingers that play it. An unhandled error in the app is thrown from here.
class Player {
public:
    explicit Player(Options options);
    ~Player();

    /// Quits the app as closing its window does, and starts it again on the same files.
    /// Quits and starts again on the same files; with a page, as the start-up switch asks for it from now on.
    void restart(std::optional<std::string> devPage = {});

    bool hasStarted() const { return app_->hasStarted(); }

    void step();
    void wait(Millis time);
    /// Steps until the condition holds, and answers whether it did in time.
    bool waitUntil(const std::function<bool()>& condition, Millis limit);

    // Each runs the frames that deliver it.
    void press(int finger, Vec2 position);
    void move(int finger, Vec2 position, Millis time);
    void lift(int finger);

    /// One JSON line on the frames since the last one; with a name, its residue is also kept under that name.
    void printStats(const std::string& name = {});

    /// Apart from the game's own, so that a monkey's choices do not change the game's.
    Random random;
    FrameMeter meter;

private:
    void launch();

    Options options_;
    std::unique_ptr<ServiceStub> stub_;
    ScratchFolder folder_;
    std::optional<Engine> engine_;
    std::optional<App> app_;
    Owner listener_;

    std::optional<std::string> error_;
};

}  // namespace dz::playtest
