/*
 * Decides by a random draw whether a rating or cross-promotion picture joins the scene, and keeps
 * its use count and chance in a JSON state file. A constructor reads the record, draws, and calls
 * build only when the conditions hold; show then slides the picture in, or does nothing if none
 * was built. A tap goes through the parental gate to the subclass's action, and finish records the
 * use, lowers the chance and hides the picture.
 */
#include "screens/promotion/banner.h"

#include "config/app_config.h"
#include "config/language_helper.h"
#include "config/layout.h"
#include "config/platform.h"
#include "config/stores.h"
#include "engine/engine.h"
#include "foundation/storage/data.h"
#include "graphics/image.h"
#include "online/outside.h"
#include "screens/feedback/local_rate.h"
#include "screens/parents/store_pages.h"
#include "ui/components/button.h"
#include "ui/layout/psd_ui_manager.h"
#include "ui/popups/calculater.h"

namespace dz {
namespace {

constexpr Millis SLIDE_TIME = 300ms;
constexpr int VISITS_BEFORE_BANNERS = 10;
constexpr int MAX_RATE_USES = 4;

/// The folder's picture for the current language, else for its language alone, else its default.
std::string wordsPicture(const std::string& folder) {
    const std::string code = language_helper::getCurrent();
    // The full code is tried before the bare language, so a regional picture wins over a general
    // one.
    for (const std::string& name : {code, language_helper::languageOf(code)}) {
        const std::string translated = folder + "/images/" + name + ".png";
        if (images().getImageInfo(translated)) return translated;
    }
    return folder + "/images/default.png";
}

// The answer tells whether a page was opened, and Rate::ask counts a use only then.
bool openReviewPage() {
    if (getPaymentType() == "amazon") return outside::showStorePopup({.store = "amazon"});
    const StorePage& store = StorePage::current();
    return store.isApple() ? StorePage::openIosReviewPage() : store.rateApp();
}

}  // namespace

// A chance of 0.3 makes the bound 70, so 71 to 100 win, thirty numbers of a hundred. A chance of 1
// wins every time and 0 never does.
bool winsDraw(double chance) {
    return engine().random().integer(1, 100) > (1 - chance) * 100;
}

// Without a readable file this starts from an empty record: no uses, and the kind's first chance.
// Other fields pass through untouched, so the "tryTimes" of Rate survives when finish saves the
// record.
Json Banner::getData() const {
    Json record = data().loadJsonSafe(kind_.stateFile).value_or(Json());
    record.set("times", record["times"].number(0));
    record.set("rate", record["rate"].number(kind_.firstChance));
    return record;
}

void Banner::saveData(const Json& record) const {
    data().save(kind_.stateFile, record);
}

void Banner::build(Group& parent, Callback onPass) {
    const Layout& screen = layout();
    const std::string folder = std::string("extlib/vesu_services/") + kind_.folder;
    const PsdUiManager ui(parent, folder + "/layout.json");
    LayoutNode& view = ui.getLayout();
    view.setName(std::string(kind_.folder) + "_banner");
    view.centering();
    // The art is scaled by width against 2732 in landscape and 2048 otherwise: a landscape screen
    // 1366 wide gives 0.5.
    view.setScale(screen.W / (screen.W > screen.H ? 2732 : 2048));
    images().newImageRect(*ui.getChild("group", "word").asGroup(), wordsPicture(folder));

    // The action captures a bare this, so the handle is checked first: the gate may be passed
    // after the banner has gone.
    const auto passIfHere = [self = Handle{this}, onPass = std::move(onPass)] {
        if (self) onPass();
    };
    component::add<Button>(
        view, {.onPress = [tap = ctx_.tapSound()](const TouchEvent&) { tap(); },
               .onRelease = [passIfHere](const TouchEvent&) { ui::createACalculater({.onPass = passIfHere}); },
               .overScale = 0.99});

    const Vec2 size = view.contentSize();
    // Counted from the centre, 0.55 of the width leaves a gap of 0.05 widths outside the edge,
    // while the resting place at 0.48 lets 0.02 widths hang over it. Only x moves later, so y is
    // final here.
    view.setPosition({screen.R + 0.55 * size.x, screen.T + 3 * size.y});
    restingX_ = screen.R - 0.48 * size.x;
    view_ = view;
    isShowed_ = true;
}

void Banner::show() {
    if (view_) ctx_.transMgr.add(*view_, {.time = SLIDE_TIME, .x = restingX_});
}

// The first use of the rate banner takes "times" from 0 to 1 and the rate from 0.3 to 0.15.
// isShowed stays true after the hiding, so checkCanShowMoreApps keeps refusing for this visit.
void Banner::finish() {
    Json record = getData();
    saveData(record.set("times", record["times"].number() + 1).set("rate", kind_.chanceAfterUse));
    if (view_) view_->setVisible(false);
}

Rate::Rate(const UiContext& ctx, Group& parent) : Banner(ctx, {"rate", "rate.data", 0.3, 0.15}) {
    // On macOS the visit is not counted, and tryTimes_ stays 0, which also makes
    // checkCanShowMoreApps answer false.
    if (pf().isMacOS()) return;
    Json record = getData();
    const bool isDrawn = winsDraw(record["rate"].number());
    tryTimes_ = record["tryTimes"].number(0) + 1;
    saveData(record.set("tryTimes", tryTimes_));
    // The tenth visit still fails, as 10 is not above 10. The fourth use raises "times" to 4,
    // which ends the invitations for good.
    const bool isDue = tryTimes_ > VISITS_BEFORE_BANNERS && record["times"].number() < MAX_RATE_USES;
    if (isDue && isDrawn && !appConfig().serviceCommon.rateDisabled) build(parent, [this] { ask(); });
}

// A like counts as a use only if the review page opened, so a failed attempt leaves the banner in
// place. A completed dislike counts at once.
void Rate::ask() {
    const Callback count = [self = Handle{this}] {
        if (self) self->finish();
    };
    const auto review = [count] {
        if (openReviewPage()) count();
    };
    LocalRate::create({.onLike = review, .onDislikeCompelte = count});
}

bool Rate::checkCanShowMoreApps() const {
    return !isShowed() && tryTimes_ > VISITS_BEFORE_BANNERS && isPastEnableTime();
}

MoreApps::MoreApps(const UiContext& ctx, Group& parent, const std::string& url)
    : Banner(ctx, {"moreapps", "moreapps.data", 0.4, 0.2}) {
    const StorePage& store = StorePage::current();
    // On an Apple store the developer page is taken and url is ignored. Elsewhere a given url
    // comes before the store's own.
    const std::string target = store.isApple() ? StorePage::iosDeveloperPage() : url.empty() ? store.websiteURL() : url;
    if (pf().isMacOS() || target.empty()) return;
    if (!winsDraw(getData()["rate"].number()) || appConfig().serviceCommon.adDisabled) return;
    build(parent, [this, target] {
        if (outside::openURL(target)) finish();
    });
}

}  // namespace dz
