/*
 * Carries a developer page from creation to removal. `initialize` names the page, gives it a layer
 * and sounds, runs the page's own `init` and adds the close control; `removeSelf` undoes this and
 * gives the page back to the page table.
 */
#include "devtools/base.h"

#include <cxxabi.h>

#include "config/layout.h"
#include "engine/display/text.h"
#include "foundation/log.h"
#include "ui/buttons/button_group.h"

namespace dz {
namespace {

constexpr std::string_view BANNER_RULE = "-------------------";
constexpr Vec2 CLOSE_SIZE{120, 120};
constexpr Color CLOSE_GREY{0.2, 0.2, 0.2, 0.6};
constexpr double CLOSE_FONT_SIZE = 72;

/// The printable name of an object's class, without its namespaces.
std::string classNameOf(const TestBase& page) {
    int status = 0;
    const char* mangled = typeid(page).name();
    // The demangler allocates its result with malloc, so it has to be released with free, not
    // delete.
    std::unique_ptr<char, decltype(&std::free)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                         std::free);
    std::string name = status == 0 && readable ? readable.get() : mangled;
    // For example, "dz::TestGrid" becomes "TestGrid".
    if (const size_t scope = name.rfind("::"); scope != std::string::npos) name.erase(0, scope + 2);
    return name;
}

}  // namespace

TestBase::~TestBase() {
    // `onRemove` is not called here: the derived part is already destroyed, so its override could
    // not run.
    if (layer) layer->removeSelf();
}

void TestBase::initialize(const std::optional<DevPageOptions>& options) {
    // Set here and not in the constructor, where typeid would still give the base class.
    title = classNameOf(*this);
    logger().info(fmt::format("{} {} {}", BANNER_RULE, title, BANNER_RULE));
    layer = stage().add<Group>();
    layer->setName("dev_page");
    sndMgr = std::make_unique<SceneSoundManager>();
    debugTime = {};
    init(options);
    // `init` may already have closed the page, and then there is no layer to hold the control.
    if (layer) addCloseControl();
}

/// Pages are taken down by hand: a developer, or a play script, closes one here.
void TestBase::addCloseControl() {
    auto& close = ui::newButton(*layer, {.rect = RectFace{CLOSE_SIZE, CLOSE_GREY},
                                         .position = {layout().R - CLOSE_SIZE.x, layout().T + CLOSE_SIZE.y},
                                         .text = "X",
                                         .textStyle = {.size = CLOSE_FONT_SIZE, .textColor = Color::grey(1)},
                                         .onRelease = [this] { removeSelf(); }});
    close.setName(std::string(CLOSE_NAME));
    // Its touch area is larger than the button.
    close.translate(layout().parentMoveToFit(close));
}

std::string TestBase::res(std::string_view name) {
    return "assets/test/" + std::string(name);
}

void TestBase::writeLog(const std::vector<std::string>& texts) const {
    logger().info(fmt::format("[{}]{}", title, fmt::join(texts, ", ")));
}

void TestBase::onRemove() {
    timerMgr.cancelAll();
    transMgr.cancelAll();
}

void TestBase::removeSelf() {
    if (isRemoved_) return;
    // Set before `onRemove`, so that a nested call from there returns at once.
    isRemoved_ = true;
    onRemove();
    if (layer) layer->removeSelf();
    // Last, because the table may own the page and destroy it here; no member may be used
    // afterwards.
    devPages().release(*this);
}

}  // namespace dz
