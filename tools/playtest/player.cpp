/*
 * Runs the app frame by frame, and measures and remembers what it leaves running. `launch` builds
 * an engine, applies the options and only then starts the app; `restart` takes both down and
 * launches again. Fingers and waits all come down to `step`, which runs one frame, charges it to
 * the meter and throws an error that the app left unhandled. The log lines, the stub pointer and
 * the kept figures belong to the whole process.
 */
#include "playtest/player.h"

#include <sys/resource.h>

#include <map>

#include "config/build_settings.h"
#include "engine/input/touches.h"
#include "engine/net/http.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_cache.h"
#include "engine/time/timers.h"
#include "engine/time/tweens.h"
#include "foundation/log.h"
#include "playtest/finder.h"
#include "shell/dev_pages.h"

namespace dz::playtest {
namespace {

double peakMemoryInMegabytes() {
    // The peak of the whole process, so it does not fall after a restart. Linux counts it in
    // kilobytes: 204800 gives 200.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

ServiceStub* stubInUse = nullptr;
std::vector<std::string> linesLogged;

}  // namespace

ServiceStub* runningStub() {
    return stubInUse;
}

const std::vector<std::string>& consoleLines() {
    return linesLogged;
}

// `random` and `meter` are declared before `options_`, and so read the options before these are
// moved away. The stub has to run before `launch`, which puts its address into the build settings.
Player::Player(Options options) : random(options.seed), meter(options.slowFrame), options_(std::move(options)) {
    if (options_.stub) {
        stub_ = std::make_unique<ServiceStub>();
        stubInUse = stub_.get();
        options_.service = stub_->url();
    }
    launch();
}

Player::~Player() {
    stubInUse = nullptr;
}

void Player::launch() {
    auto engineOptions = EngineOptions::repeatable(options_.device, folder_.path());
    // Each launch takes the next seed: with 5, the first start gets 5 and a restart 6.
    engineOptions.seed = options_.seed++;
    if (!options_.documents.empty()) engineOptions.directories.documents = options_.documents;
    engine_.emplace(engineOptions);
    linesLogged.clear();
    logger().setConsole([](const std::string& line) {
        linesLogged.push_back(line);
        std::puts(line.c_str());
        std::fflush(stdout);
    });
    engine_->onUnhandledError.connect(listener_, [this](const std::string& message) {
        // The first error stays and later ones are dropped. It is not cleared, so each further
        // step throws it again.
        if (!error_) error_ = message;
        return true;
    });
    if (options_.service) {
        buildSettings().serviceUrl = buildSettings().siteUrl = buildSettings().devServerUrl = *options_.service;
    }
    if (options_.store) buildSettings().appstore = buildSettings().paymentType = *options_.store;
    buildSettings().debug = buildSettings().debug || options_.debug;
    buildSettings().testMode = buildSettings().testMode || options_.testMode;
    meter.listBlendedDraws(options_.blendedListed);
    renderer().countPixels(options_.drawsEveryFrame);
    // As a window is opened before the first frame, so is the GL context here.
    if (options_.drawsEveryFrame) renderer().drawFrame();
    app_.emplace(AppOptions{.devPage = options_.devPage});
    if (options_.devPage && isDeveloperBuild()) {
        if (const auto refused = devPages().refusal(*options_.devPage)) fail("{}", *refused);
    }
    meter.noteCover();
}

void Player::restart(std::optional<std::string> devPage) {
    // An empty name goes back to the home scene.
    if (devPage) options_.devPage = devPage->empty() ? std::nullopt : std::move(devPage);
    // The engine is stepped directly, so this last frame is not metered. The app has to go before
    // the engine it was started on.
    engine_->requestExit();
    engine_->step();
    app_.reset();
    engine_.reset();
    launch();
}

void Player::step() {
    // Each answer comes on the frame after its request, however quickly the server gives it, and the wait is no part
    // of a frame.
    if (Http* requests = engine_->services().find<Http>()) requests->awaitAnswers();
    require(!engine_->hasExited(), "the app has quit");

    meter.charge([this] { engine_->step(); });
    if (options_.drawsEveryFrame) {
        // In real time the pictures would have been decoded meanwhile, without holding the frame up.
        renderer().awaitDecodings();
        meter.charge([] { renderer().drawFrame(); });
    }
    meter.endFrame(options_.drawsEveryFrame ? FrameMeter::Drawing{renderer().drawCalls(), renderer().pixelsDrawn(),
                                                                  renderer().submitTime(), renderer().kernelsCompiled()}
                                            : FrameMeter::Drawing{});
    // Thrown last, so that the frame that failed is still in the figures.
    if (error_) fail("unhandled error: {}", *error_);
}

void Player::wait(Millis time) {
    waitUntil([] { return false; }, time);
}

bool Player::waitUntil(const std::function<bool()>& condition, Millis limit) {
    // The condition is asked before the clock: one that already holds costs no frame, and one that
    // comes true on the very frame that reaches the limit still counts.
    for (const Millis end = engine_->now() + limit; !condition(); step()) {
        if (hasReached(engine_->now(), end)) return false;
    }
    return true;
}

void Player::press(int finger, Vec2 position) {
    touches().press(finger, position);
    step();
}

void Player::move(int finger, Vec2 position, Millis time) {
    const auto from = touches().fingerPosition(finger);
    require(from, "finger {} is not down", finger);
    // At least one frame, so a time of zero jumps there at once. Each position is worked out from
    // the start, not added up: over 4 frames it is a quarter, half and three quarters of the way,
    // then the exact end.
    const double frames = std::max(1.0, std::round(time / FRAME_TIME));
    for (int frame = 1; frame <= frames; ++frame) {
        touches().move(finger, lerp(*from, position, frame / frames));
        step();
    }
}

void Player::lift(int finger) {
    touches().release(finger);
    step();
}

namespace {

// Outlives a restart, so figures from before and after it can be compared.
std::map<std::string, Residue, std::less<>>& keptResidues() {
    static std::map<std::string, Residue, std::less<>> kept;
    return kept;
}

}  // namespace

Residue residueNow() {
    Residue residue{.bodies = physics().bodyCount(),
                    .joints = physics().jointCount(),
                    .timers = timers().activeCount(),
                    .tweens = tweens().activeCount()};
    forEachObject([&](DisplayObject&, int) { ++residue.objects; });
    return residue;
}

void Player::printStats(const std::string& name) {
    const Residue residue = residueNow();
    if (!name.empty()) keptResidues()[name] = residue;
    fmt::print(R"({{{}, "objects": {}, "textures": {}, "bodies": {}, "joints": {}, "timers": {}, "tweens": {}, )"
               R"("peak_rss_mb": {:.0f}}})"
               "\n",
               meter.takeFigures(), residue.objects, textures().usedCount(), residue.bodies, residue.joints,
               residue.timers, residue.tweens, peakMemoryInMegabytes());
    std::fflush(stdout);
}

// The pointer stays good while other names are added, but `printStats` under the same name changes
// the figures behind it.
const Residue* keptResidue(std::string_view name) {
    const auto found = keptResidues().find(name);
    return found == keptResidues().end() ? nullptr : &found->second;
}

}  // namespace dz::playtest
