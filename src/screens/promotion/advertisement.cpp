/*
 * Shows an icon for an advertisement fetched from the server, and opens the ad behind the parental
 * gate. One stored record ties it together: the visits in "open_times", the last complete ad in
 * "ad", and in "current" how often that ad has been opened. `updateOpenTimes` counts visits and
 * now and then requests an ad, whose answer is stored for later; `updateIcon` derives the icon's
 * look from the record, so it has to run after a change of the count.
 */
#include "screens/promotion/advertisement.h"

#include "config/app_config.h"
#include "config/build_settings.h"
#include "config/language_helper.h"
#include "config/stores.h"
#include "engine/engine.h"
#include "foundation/log.h"
#include "foundation/storage/data.h"
#include "graphics/image.h"
#include "online/link.h"
#include "online/outside.h"
#include "online/service_config.h"
#include "screens/parents/store_pages.h"
#include "screens/promotion/webview.h"
#include "ui/animation/pulses.h"
#include "ui/components/button.h"
#include "ui/popups/calculater.h"

namespace dz {
namespace {

constexpr const char* STATE_FILE = "ad.cache";
constexpr int VISITS_BETWEEN_REQUESTS = 10;
constexpr int MAX_OPENINGS = 3;
constexpr Vec2 ICON_SIZE{153, 153};

/// Read afresh for each change, since an answer may arrive when the next visit has been counted.
Json loadRecord() {
    // The counts are filled in here, so callers can read them without a fallback even when the
    // file is absent or cannot be parsed.
    Json record = data().loadJsonSafe(STATE_FILE).value_or(Json());
    record.set("open_times", record["open_times"].number(0));
    Json& current = record.edit("current");
    current.set("touch_times", current["touch_times"].number(0));
    return record;
}

bool isComplete(const Json& ad) {
    return ad.has("id") && ad.has("title") && ad.has("content") && ad.has("url");
}

// Counts one opening, saves it and answers the new count. Should the number not be readable as an
// integer, the answer is 4, which is over the limit and opens nothing.
int updateTouchTimes() {
    Json record = loadRecord();
    const double times = record["current"]["touch_times"].number() + 1;
    record.edit("current").set("touch_times", times);
    data().save(STATE_FILE, record);
    return record["current"]["touch_times"].integer(MAX_OPENINGS + 1);
}

}  // namespace

Advertisement::Advertisement(const UiContext& ctx, double ratio) : ctx_(ctx), ratio_(ratio) {
    setName("ad_icon");
    // The icon stays hidden unless `updateIcon` finds a complete ad that may be shown.
    setVisible(false);
    add<SizedImage>("extlib/vesu_services/ad/icon.png", ICON_SIZE * ratio);
    component::add<Button>(*this, {.onPress = [this](const TouchEvent&) { ctx_.sndMgr->tap(); },
                                   .onRelease = [this](const TouchEvent&) { openBehindGate(); }});
    updateIcon();
}

int Advertisement::getOpenTimes() {
    return loadRecord()["open_times"].integer();
}

void Advertisement::updateOpenTimes() {
    Json record = loadRecord();
    const double times = record["open_times"].number() + 1;
    // A stored count of 9 becomes 10 and sends a request; the next visits send none until 20. In
    // test mode every visit sends one.
    if (appConfig().testMode || std::fmod(times, VISITS_BETWEEN_REQUESTS) == 0) get();
    data().save(STATE_FILE, record.set("open_times", times));
}

void Advertisement::get() {
    // The answer may come after the icon has gone. The record is updated even then, and only the
    // redraw is skipped.
    const auto store = [icon = Handle{this}](const HttpResponse& answer) {
        const Json ad = data().jsonDecode(answer.body).value_or(Json());
        // An incomplete or unreadable answer leaves the stored ad and its count as they were.
        if (!isComplete(ad)) return;
        Json record = loadRecord();
        // An ad with a new id starts with a count of 0 and so gets its own three openings. With
        // the same id the count stands, while the ad's text and address are still replaced.
        if (record["ad"]["id"] != ad["id"]) {
            data().save(STATE_FILE, record.set("current", Json::object({{"id", ad["id"]}, {"touch_times", 0}})));
            if (icon) icon->updateIcon();
        }
        data().save(STATE_FILE, record.set("ad", ad));
    };
    const FormFields fields{{"pkg", buildSettings().appId},
                            {"app", buildSettings().shareId},
                            {"store", getTargetStore()},
                            {"lang", language_helper::getCurrent()},
                            {"country", engine().device().country},
                            {"is_test", appConfig().testMode ? "1" : "0"}};
    web_service::link(serviceConfig(),
                      {.url = serviceConfig().urls.ad,
                       .body = encodeForm(fields),
                       .onComplete = store,
                       .onBlock = [](const HttpResponse&) { logger().info("Load ad from server error!"); }});
}

void Advertisement::updateIcon() {
    const Json record = loadRecord();
    if (appConfig().serviceCommon.adDisabled || !isPastEnableTime() || !isComplete(record["ad"])) return;
    const double touchTimes = record["current"]["touch_times"].number();
    // The icon goes after the third opening: a count of 2 still shows it, 3 does not.
    setVisible(touchTimes < MAX_OPENINGS);
    // A breath still running is stopped and the scale put back, or the icon could freeze at a size
    // between. Only an ad that has not been opened yet breathes.
    ctx_.transMgr.cancel(*this);
    setScale(1);
    if (touchTimes == 0) ui::breath(*this, 1000ms, 0.1, &ctx_.transMgr);
}

void Advertisement::openBehindGate() {
    const auto onPass = [icon = Handle{this}] {
        if (!icon) return;
        // The count is raised before the ad opens. The third pass answers 3 and is still shown;
        // the update that follows then hides the icon.
        if (updateTouchTimes() <= MAX_OPENINGS) icon->showAd();
        icon->updateIcon();
    };
    ui::createACalculater({.onPass = onPass}).popupFrom(contentBounds().center());
}

void Advertisement::showAd() {
    // The record is read again, so this opens the ad stored now, which may have arrived while the
    // gate was up.
    const Json ad = loadRecord()["ad"];
    if (!isComplete(ad)) return;
    const std::string url = ad["url"].text();
    // The mere presence of a value in "is_pop" sends the address out of the app; otherwise a web
    // address opens in a popup inside it, and anything else is only logged.
    if (ad["is_pop"].isSet()) {
        outside::openURL(url);
    } else if (isWebAddress(url)) {
        stage().add<Webview>(ad["title"].text(), url, ratio_).popup();
    } else {
        logger().error("will not load " + urlencode(url));
    }
}

}  // namespace dz
