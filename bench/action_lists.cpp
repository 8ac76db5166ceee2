/*
 * Times how fast an already parsed action list executes. It builds a level as JSON text with two
 * sprites, one carrying the statements in its `onLoad`, and substitutes it for an asset. The load
 * action and the first-level parse then turn that text into action objects held by the sprite. The
 * timed loop executes just those objects, so building, loading and reading the level stay out of
 * the figure.
 */
#include "actions/action_tables.h"
#include "engine/engine.h"
#include "foundation/storage/assets_manager.h"
#include "foundation/text/string_ext.h"
#include "level/action/action_registry.h"
#include "level/action/helper.h"
#include "level/context/root_context.h"
#include "level/loader_manager.h"
#include "level/trigger/triggers.h"

#include <benchmark/benchmark.h>

namespace dz {
namespace {

// Used both for the path of the substituted asset and for the `load` action's name; the two must
// agree or the action would ask for another level.
constexpr const char* LEVEL = "bench/action_lists";

/// N statements, half of them with a list of their own that reads a variable when it runs.
std::string onLoadText(int statements) {
    // Two statements give `set,word=w0;let,targets={other},order={set,seen=$word}`; `other` has to
    // match the name of the second sprite.
    std::vector<std::string> list;
    for (int number = 0; number < statements; ++number) {
        list.push_back(number % 2 == 0 ? fmt::format("set,word=w{}", number)
                                       : "let,targets={other},order={set,seen=$word}");
    }
    return string_ext::join(list, ";");
}

// `onLoad` goes into the JSON unescaped, so it must hold no quotes or backslashes. When it is
// empty, `custom_info` becomes an empty object.
std::string mark(const std::string& name, const std::string& onLoad, double x) {
    return fmt::format(R"({{"name": "{}", "type": "sprite", "res_path": "res://kestro/_tags/mark.png", "x": {},
        "y": 0, "width": 100, "height": 100, "xScale": 1, "yScale": 1, "rotation": 0, "color": "ffffffff", "tag": 0,
        "custom_info": {{{}}}}})",
                       name, x, onLoad.empty() ? "" : fmt::format(R"("onLoad": "{}")", onLoad));
}

// Running a level object's `onLoad` text of that many statements, once the level has been loaded and read.
void action_lists(benchmark::State& state) {
    // Declared before the engine so that it is destroyed after it, as the engine is given its
    // path.
    const ScratchFolder scratch;
    Engine engine(EngineOptions::repeatable({}, scratch.path()));
    addActionTables(actionRegistry());
    assets().substitute(
        fmt::format("assets/levels/export/{}.json", LEVEL),
        fmt::format(R"({{"layout": [{{"name": "lists", "type": "group", "children": [{}, {}]}}]}})",
                    mark("carrier", onLoadText(static_cast<int>(state.range(0))), 0), mark("other", {}, 900)));

    RootContext root;
    LevelUi& ui = *root.ui;
    ui.view = stage().add<Group>();
    for (Handle<Group>* group : {&ui.bkgGroup, &ui.playGroup, &ui.frontGroup, &ui.miniGameGroup, &ui.uiGroup}) {
        *group = ui.view->add<Group>();
    }
    auto loaders = std::make_unique<LoaderManager>(*ui.playGroup);
    root.levelLoader = *loaders;
    helper::runAction(root, fmt::format("load,loading=false,clear=false,parse=false,name={}", LEVEL),
                      ActionTarget("firstLevel"));
    root.parseFirstLevel();

    DisplayObject* carrier = nullptr;
    for (const auto& loader : loaders->loaders()) {
        if (!carrier) carrier = loader->spriteWithUniqueName("carrier");
    }
    require(carrier, "the level has no carrier");
    const ActionList& actions = carrier->ensure<ObjectActions>().byKey.at("onLoad");
    // Items per second are worked out from the argument, so a text read as more or fewer
    // statements would falsify the rate.
    require(actions.size() == static_cast<size_t>(state.range(0)), "the carrier has {} actions", actions.size());
    for (auto _ : state) {
        for (const auto& action : actions) action->execute();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));

    root.onExit();
    root.clearLevels();
    loaders->removeSelf();
    ui.view->removeSelf();
}
BENCHMARK(action_lists)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dz
