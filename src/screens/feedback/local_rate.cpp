/*
 * Asks whether the user likes the app, then runs onLike or opens a feedback form and sends what
 * was typed. Sending takes two requests: a challenge comes first, and its two values go out with
 * the text. The draft lives in inputInfo_, which follows the field and is stored after a refusal,
 * a failure or a success, so it can fill the next form.
 */
#include "screens/feedback/local_rate.h"

#include "config/build_info.h"
#include "config/platform.h"
#include "engine/dialogs/alert.h"
#include "engine/dialogs/text_field.h"
#include "engine/engine.h"
#include "foundation/storage/data.h"
#include "foundation/text/number_text.h"
#include "online/link.h"
#include "online/service_config.h"
#include "screens/feedback/feedback_form.h"
#include "screens/feedback/rate_text.h"
#include "shell/scene/my_scene.h"
#include "shell/scene/scene_manager.h"

namespace dz {
namespace {

constexpr const char* USER_INPUT_FILE = "input_tmp";
constexpr std::chrono::days QUIET_TIME{5};

bool isBuildOldEnough() {
    const int date = toInteger(build_info::BUILD_DATE).value();
    // Splits a number of the form YYYYMMDD: 20300709 gives year 2030, month 7 and day 9. The age
    // counts from noon, and exactly five days is still too new.
    const LocalTime built{.year = date / 10000, .month = date / 100 % 100, .day = date % 100, .hour = 12};
    return engine().wallClock() - std::chrono::system_clock::from_time_t(built.toTime()) > QUIET_TIME;
}

}  // namespace

LocalRate& LocalRate::create(RateCallbacks callbacks) {
    auto& shared = engine().service<LocalRate>();
    shared.showPopup(std::move(callbacks));
    return shared;
}

LocalRate::LocalRate() {
    const Json stored = data().loadJsonSafe(USER_INPUT_FILE).value_or(Json());
    inputInfo_ = {stored["content"].text(), stored["email"].text(), stored["name"].text()};
}

void LocalRate::saveUserInput() const {
    data().save(
        USER_INPUT_FILE,
        Json::object({{"content", inputInfo_.content}, {"email", inputInfo_.email}, {"name", inputInfo_.name}}));
}

void LocalRate::showPopup(RateCallbacks callbacks) {
    callbacks_ = std::move(callbacks);
    // Reads callbacks_ when it runs, not when it is made, so a later showPopup changes what an
    // open question calls.
    const auto like = [this] {
        if (callbacks_.onLike) callbacks_.onLike();
    };
    if (!isBuildOldEnough()) return like();

    const std::string lang = language_helper::getCurrent();
    const RateText& texts = RateText::of(lang);
    // Apple's platforms put the preferred answer last.
    const int likeButton = (pf().isIos() || pf().isMacOS()) && !pf().isSimulator() ? 1 : 0;
    // Both buttons start as the negative answer and the one at likeButton is then overwritten. A
    // dismissed question leads to neither outcome.
    AlertOptions question{texts.likeOrNotText, texts.rateUpText, {texts.notLikeText, texts.notLikeText}};
    question.buttons[likeButton] = texts.likeText;
    showAlert(*this, std::move(question), [=, this](int button) {
        if (button != Alert::DISMISSED) button == likeButton ? like() : onDislike(lang);
    });
}

void LocalRate::onDislike(std::string_view lang) {
    auto& form = stage().add<FeedbackForm>(RateText::of(lang), inputInfo_.content);
    // Only the content follows the form; the email and name are sent as they were loaded.
    form.field().onUserInput.connect(*this, [this, &form](InputPhase) { inputInfo_.content = form.field().text(); });
    form.onSubmit.connect(*this, [this, &form] { submit(form); });
    form.popup();
}

void LocalRate::submit(FeedbackForm& form) {
    TextField::clearFocus();
    // The form arrives with its touches off, so each way out must end in refuse, which restores
    // them, or in closing the form.
    if (inputInfo_.content.empty()) return refuse(form, RateText::of().contentNotEmpty);

    // A failure is told in the scene that sent the form; once the child has left it, the form goes without a word.
    const Handle<MyScene> asker = sceneManager().current();
    // Serves both requests, so a failed challenge and a failed post end alike.
    const auto onBlock = [this, &form, asker](const HttpResponse&) {
        if (asker) return refuse(form, RateText::of().failedText);
        saveUserInput();
        form.close();
    };
    const auto post = [this, &form, onBlock](const web_service::Challenge& challenge) {
        web_service::link(form, {.url = serviceConfig().urls.rate,
                                 .body = encodeForm({{"rvalue", challenge.rvalue},
                                                     {"rcode", challenge.rcode},
                                                     {"type", "rate"},
                                                     {"name", inputInfo_.name},
                                                     {"email", inputInfo_.email},
                                                     {"content", inputInfo_.content}}),
                                 .onComplete = [this, &form](const HttpResponse&) { finish(form); },
                                 .onBlock = onBlock});
    };
    web_service::requestChallenge(form, post, onBlock);
}

// Any answer to the alert, even a dismissal, ends the form. The emptied content is saved so that
// sent text does not return in the next form; email and name are kept.
void LocalRate::finish(FeedbackForm& form) {
    showAlert(form, {.message = RateText::of().okText}, [this, &form](int) {
        if (callbacks_.onDislikeCompelte) callbacks_.onDislikeCompelte();
        form.field().setText("");
        inputInfo_.content.clear();
        saveUserInput();
        form.close();
    });
}

// Saves first, so the draft is stored even if the alert is never answered; touches return only
// with the answer.
void LocalRate::refuse(FeedbackForm& form, const char* message) {
    saveUserInput();
    showAlert(form, {.message = message}, [&form](int) { form.stopReceiveTouchEvent(false); });
}

}  // namespace dz
