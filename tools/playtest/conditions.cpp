#include "playtest/conditions.h"

#include <algorithm>
#include <sstream>

#include "config/layout.h"
#include "engine/display/group.h"
#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/time/timers.h"
#include "engine/time/tweens.h"
#include "foundation/debug/overlays.h"
#include "foundation/storage/file_util.h"
#include "playtest/finder.h"
#include "playtest/player.h"
#include "playtest/touch_areas.h"
#include "shell/scene/scene_manager.h"
#include "shell/screen_frame.h"

namespace dz::playtest {
namespace {

/// Whether the first object's centre lies beyond the second's in a direction, by a margin in the second's own layer.
/// Neither need be in sight, so that marks and sensors serve.
Condition beyond(Words& words, Vec2 direction) {
    const std::string first = words.text(), second = words.text();
    return [=, margin = words.number(0)] {
        const auto movers = findAll(first), marks = findAll(second);
        if (movers.empty() || marks.empty()) return false;
        const auto centerOf = [&](const DisplayObject* object) {
            return marks.front()->parent()->contentToLocal(object->contentBounds().center());
        };
        return (centerOf(movers.front()) - centerOf(marks.front())).dot(direction) > margin;
    };
}

Condition scene(Words& words) {
    return
        [name = words.text()] { return !sceneManager().isChanging() && sceneManager().currentName().ends_with(name); };
}

Condition visible(Words& words) {
    return [name = words.text()] { return findInSight(name) != nullptr; };
}

/// Some such object is shown and lies from edge to edge within the area that the device leaves usable, where what lies
/// under an iPhone's bars cannot be seen.
Condition whole(Words& words) {
    return [name = words.text()] {
        const Rect usable = layout().SCREEN_BOUNDS;
        return std::ranges::any_of(findAll(name), [&](const DisplayObject* object) {
            return isShown(*object) && usable.united(object->contentBounds()) == usable;
        });
    };
}

Condition count(Words& words) {
    const std::string name = words.text();
    return [name, wanted = words.integer()] {
        return std::ranges::count_if(findAll(name), [](const DisplayObject* object) { return isShown(*object); }) ==
               wanted;
    };
}

/// Whether a file answers the rest of the path below that folder, where a "*" stands for any one name.
bool isFound(const std::filesystem::path& folder, std::filesystem::path::iterator part,
             std::filesystem::path::iterator end) {
    if (part == end) return exists(folder);
    const std::filesystem::path name = *part++;
    if (name != "*") return isFound(folder / name, part, end);
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (isFound(entry.path(), part, end)) return true;
    }
    return false;
}

Condition file(Words& words) {
    return [path = std::filesystem::path(words.text())] {
        return isFound(engine().directories().resolve("", Directory::Documents), path.begin(), path.end());
    };
}

/// A line that the app's log wrote since it started ends with the text.
Condition logged(Words& words) {
    return [text = words.text()] {
        return std::ranges::any_of(consoleLines(), [&](const std::string& line) { return line.ends_with(text); });
    };
}

/// Whatever a page or scene started has ended: nothing is shown, and no timer, tween or body is left.
Condition bare(Words&) {
    return [] {
        const auto isShown = [](const DisplayObject& object) {
            return object.isVisible() && object.alpha() > 0 && object.name() != OVERLAY_NAME;
        };
        // The frame around the scenes, with its background sheet and side bars, is always there, and so are a debug
        // build's overlays: only what stands in the frame counts.
        const Group& frame = *screenFrame().globalContainer().parent();
        bool isShowing = false;
        for (DisplayObject& object : stage().children())
            isShowing = isShowing || (&object != &frame && isShown(object));
        for (DisplayObject& object : screenFrame().globalContainer().children()) {
            if (&object == &screenFrame().sceneStage()) {
                for (DisplayObject& inScene : screenFrame().sceneStage().children())
                    isShowing = isShowing || isShown(inScene);
            } else {
                isShowing = isShowing || isShown(object);
            }
        }
        return !isShowing && timers().activeCount() == 0 && tweens().activeCount() == 0 && physics().bodyCount() == 0 &&
               physics().jointCount() == 0;
    };
}

/// Every file of the stand-in server's course sets is on the device, in the set's data folder, with the same bytes.
Condition stubAgrees(Words&) {
    require(runningStub(), "stub_agrees needs --stub");
    return [] {
        const auto sets = runningStub()->courseSets();
        if (sets.empty()) return false;
        for (const auto& [name, files] : sets) {
            for (const auto& [path, bytes] : files) {
                if (file_util::read("course_data/" + path) != bytes) return false;
            }
        }
        return true;
    };
}

/// The scene has as many objects, bodies, joints, timers and tweens as when `stats` kept that name.
Condition sameResidue(Words& words) {
    const std::string name = words.text();
    const Residue* kept = keptResidue(name);
    require(kept, "no stats were kept as {}", name);
    return [kept] { return residueNow() == *kept; };
}

/// Every control in sight can be touched all over. What stands in the way is told on standard error, once for as long
/// as it stays the same. `hanging NAME,NAME` names the controls that hang off an edge on purpose.
Condition controlsClear(Words& words) {
    std::vector<std::string> hanging;
    if (words.accept("hanging")) {
        std::istringstream names(words.text());
        for (std::string name; std::getline(names, name, ',');) hanging.push_back(name);
    }
    return [hanging, told = std::make_shared<std::string>()] {
        const std::string faults = touchAreaFaults(hanging);
        if (!faults.empty() && faults != *told) fmt::print(stderr, "{}", faults);
        *told = faults;
        return faults.empty();
    };
}

Condition negation(Words& words) {
    return [condition = readCondition(words)] { return !condition(); };
}

constexpr std::pair<std::string_view, Condition (*)(Words&)> CONDITIONS[] = {
    {"scene", scene},
    {"visible", visible},
    {"whole", whole},
    {"count", count},
    {"file", file},
    {"logged", logged},
    {"not", negation},
    {"bare", bare},
    {"stub_agrees", stubAgrees},
    {"same_stats", sameResidue},
    {"controls_clear", controlsClear},
    {"left",
     [](Words& words) {
         return beyond(words, {-1, 0});
     }},
    {"right",
     [](Words& words) {
         return beyond(words, {1, 0});
     }},
    {"above",
     [](Words& words) {
         return beyond(words, {0, -1});
     }},
    {"below",
     [](Words& words) {
         return beyond(words, {0, 1});
     }},
};

}  // namespace

Condition readCondition(Words& words) {
    for (const auto& [name, read] : CONDITIONS) {
        if (words.accept(name)) return read(words);
    }
    fail("unknown condition \"{}\"", words.text());
}

}  // namespace dz::playtest
