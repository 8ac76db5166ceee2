#include <random>

#include "engine/physics/physics.h"
#include "foundation/storage/assets_manager.h"
#include "level/plist/lh_helpers.h"
#include "level/plist/sh_document_loader.h"
#include "support/level/plist_scene.h"

namespace dz {
namespace {

constexpr const char* DOCUMENT = "assets/levels/sprites/sampler.pshs";
constexpr const char* SCENE = "assets/levels/sampler.plhs";
/// Each damages both files, the document and the scene.
constexpr int CASES = 200;

/// Damages a file the ways that files get damaged: cut short, lines lost, doubled or swapped, bytes changed, tags
/// opened that never close, and numbers that are none.
std::string damaged(const std::string& text, std::mt19937& random) {
    std::vector<std::string> lines;
    for (size_t from = 0; from < text.size();) {
        const size_t end = std::min(text.find('\n', from), text.size());
        lines.push_back(text.substr(from, end - from));
        from = end + 1;
    }
    const auto anyLine = [&] { return std::uniform_int_distribution<size_t>(0, lines.size() - 1)(random); };
    const int edits = std::uniform_int_distribution(1, 8)(random);
    for (int i = 0; i < edits && !lines.empty(); ++i) {
        switch (std::uniform_int_distribution(0, 7)(random)) {
            case 0: lines.resize(anyLine()); break;
            case 1: lines.erase(lines.begin() + static_cast<long>(anyLine())); break;
            case 2: lines.insert(lines.begin() + static_cast<long>(anyLine()), lines[anyLine()]); break;
            case 3: std::swap(lines[anyLine()], lines[anyLine()]); break;
            case 4: {
                std::string& line = lines[anyLine()];
                if (!line.empty()) line[std::uniform_int_distribution<size_t>(0, line.size() - 1)(random)] ^= 0x5a;
                break;
            }
            case 5:
                lines.insert(lines.begin() + static_cast<long>(anyLine()),
                             std::uniform_int_distribution<size_t>(1, 300)(random), "<dict>");
                break;
            case 6: lines[anyLine()] = "<real>1e999</real>"; break;
            default: lines[anyLine()] = "<string>{nan, -}</string>"; break;
        }
    }
    std::string joined;
    for (const std::string& line : lines) joined += line + "\n";
    return joined;
}

class PlistFuzzTest : public EngineTest {};

// Every case is reported by its seed; none may crash, hang or throw anything but a clear error.
TEST_F(PlistFuzzTest, DamagedDocumentsAndScenesGiveDefaultsOrOneClearError) {
    const std::string document = *assets().read(DOCUMENT);
    const std::string scene = *assets().read(SCENE);
    int errors = 0;
    for (int seed = 1; seed <= CASES; ++seed) {
        SCOPED_TRACE(seed);
        restartEngine();
        physics().start();
        std::mt19937 random(static_cast<unsigned>(seed));
        assets().substitute(DOCUMENT, damaged(document, random));
        assets().substitute(SCENE, damaged(scene, random));
        testing::internal::CaptureStdout();
        try {
            PlistScene built(stage());
            built.addPhysics();
            for (const auto& sprite : built.allKestroSprites()) {
                if (auto* lh = sprite->as<LHSprite>()) lh->playAnimation();
            }
            step(30);
            built.removeSelf();
            step();
        } catch (const Error& error) {
            ++errors;
            // The one error names the file that was refused.
            EXPECT_THAT(error.what(), testing::ContainsRegex("^assets/levels/(sprites/)?sampler\\.p[sl]hs: "));
        }
        testing::internal::GetCapturedStdout();
    }
    // Most damage is read past: only the deepest nesting is refused.
    EXPECT_LT(errors, CASES / 2);
}

}  // namespace
}  // namespace dz
