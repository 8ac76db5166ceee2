/*
 * Plays a script against the app from the command line. The arguments become an `Options`, the
 * script is read and flattened whole before the app starts, and its lines then run in order on one
 * `Player`. Errors travel as exceptions: `play` puts the script line in front of the message, and
 * `main` prints it and answers with exit code 1.
 */
#include <cstdio>

#include "engine/platform/heap.h"
#include "engine/render/renderer.h"
#include "playtest/commands.h"

namespace dz::playtest {
namespace {

constexpr const char* USAGE =
    "usage: playtest [--device desktop|tablet|phone|ipad|iphone|mac|harmony|simulator] [--size WxH] [--language CODE]\n"
    "                [--seed N] [--documents DIR] [--service URL | --stub] [--store ID] [--set NAME=VALUE] [--draw]\n"
    "                [--slow MS] [--blended N] [--derail FRAMES SEED] [--last-shot FILE] [--debug] [--test-mode]\n"
    "                [--dev-page NAME[:EXPERIMENT]] SCRIPT";

// A size, when there is one, replaces the pixels of the named device. Both numbers must be there
// and above zero, so "800x" and "0x600" are refused.
Device readDevice(const std::string& name, const std::string& size) {
    auto device = Device::named(name);
    require(device, "unknown device {}", name);
    if (!size.empty()) {
        const bool isRead = std::sscanf(size.c_str(), "%dx%d", &device->pixelHeight, &device->pixelWidth) == 2;
        require(isRead && device->pixelWidth > 0 && device->pixelHeight > 0, "{} is no size", size);
    }
    return *device;
}

// Device, size and language are gathered in the loop and joined after it, so the options may come
// in any order. The language goes in last, since the device that is looked up brings its own.
Options readOptions(Words words) {
    Options options;
    std::string device = "desktop", size, language = options.device.language;
    while (!words.isDone()) {
        if (words.accept("--device")) {
            device = words.text();
        } else if (words.accept("--size")) {
            size = words.text();
        } else if (words.accept("--language")) {
            language = words.text();
        } else if (words.accept("--seed")) {
            options.seed = words.integer();
        } else if (words.accept("--documents")) {
            options.documents = std::filesystem::absolute(words.text());
        } else if (words.accept("--service")) {
            options.service = words.text();
        } else if (words.accept("--store")) {
            options.store = words.text();
        } else if (words.accept("--set")) {
            const std::string pair = words.text();
            // Only the first = divides the pair: A=b=c sets A to "b=c".
            options.variables[pair.substr(0, pair.find('='))] = pair.substr(pair.find('=') + 1);
        } else if (words.accept("--derail")) {
            options.derailFrames = words.integer();
            options.derailSeed = words.integer();
        } else if (words.accept("--last-shot")) {
            options.lastShot = words.text();
        } else if (words.accept("--stub")) {
            options.stub = true;
        } else if (words.accept("--debug")) {
            options.debug = true;
        } else if (words.accept("--test-mode")) {
            options.testMode = true;
        } else if (words.accept("--dev-page")) {
            options.devPage = words.text();
        } else if (words.accept("--draw")) {
            options.drawsEveryFrame = true;
        } else if (words.accept("--slow")) {
            options.slowFrame = Millis(words.number());
        } else if (words.accept("--blended")) {
            options.blendedListed = words.integer();
        } else {
            // Whatever is no option is taken as the script, which has to come last. A mistyped
            // option with more words after it therefore ends in the usage text.
            options.script = words.text();
            require(words.isDone(), "{}", USAGE);
        }
    }
    require(!options.script.empty(), "{}", USAGE);
    options.device = readDevice(device, size);
    options.device.language = language;
    return options;
}

/// Hands the app to the monkey at a random line.
void derail(std::vector<Line>& script, int frames, std::uint64_t seed) {
    // At least the first line is kept. The cut depends only on the seed and the script's length,
    // so the same two break it off at the same line again.
    script.resize(Random(seed).integer(1, static_cast<int>(script.size())));
    const std::string origin = "derailed after " + script.back().origin;
    script.push_back({origin, {"seed", std::to_string(seed)}});
    script.push_back({origin, {"monkey", std::to_string(frames)}});
    script.push_back({origin, {"home"}});
}

void play(const Options& options) {
    std::vector<Line> script = readScript(options.script, options.variables);
    if (options.derailFrames) derail(script, *options.derailFrames, options.derailSeed);
    Player player(options);
    for (const Line& line : script) {
        player.meter.setOrigin(line.origin);
        try {
            runCommand(player, Words(line.words));
        } catch (const std::exception& error) {
            // Taken while the player still lives, since the exception thrown below ends it. The
            // result of saving is dropped, so a failure reported there does not replace the
            // script's own error.
            if (!options.lastShot.empty()) std::ignore = renderer().captureScreen().savePng(options.lastShot);
            fail("{}\n{}", line.origin, error.what());
        }
    }
}

}  // namespace
}  // namespace dz::playtest

int main(int argc, char** argv) {
    using namespace dz::playtest;
    dz::tuneHeapForPictures();
    try {
        play(readOptions(Words({argv + 1, argv + argc})));
        return 0;
    } catch (const std::exception& error) {
        // Flushed first, so that the message follows the output when both streams go to one place.
        std::fflush(stdout);
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
