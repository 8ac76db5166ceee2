/*
 * Takes the app from an empty engine to its first scene as a chain of callbacks. The gate leads to
 * a storage check and the logo, a timer and a second check lead to `configure`, and the consent
 * popup leads to `prepareInstall`, which starts the services and opens a scene or a developer
 * page. A step that waits simply passes the next one on as a callback, so work placed after such a
 * call does not wait for it.
 */
#include "app/app.h"

#include "app/back_key.h"
#include "app/housekeeping.h"
#include "app/registries/registries.h"
#include "app/unhandled_errors.h"
#include "bricks/storage/gallery_recovery.h"
#include "config/app_config.h"
#include "config/asset_paths.h"
#include "config/platform.h"
#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "engine/time/timers.h"
#include "engine/window/window.h"
#include "foundation/debug/memory_usage.h"
#include "foundation/log.h"
#include "foundation/storage/assets_manager.h"
#include "foundation/touch/touch_record.h"
#include "graphics/layout/magnet.h"
#include "online/start_services.h"
#include "screens/consent/agreement_and_privacy_popup.h"
#include "shell/app_hooks.h"
#include "shell/capture_screen.h"
#include "shell/dev_pages.h"
#include "shell/host/kestro_view_event_manager.h"
#include "shell/logo.h"
#include "shell/notices/storage_status.h"
#include "shell/scene/my_scene.h"
#include "shell/scene/scene_manager.h"
#include "shell/screen_frame.h"

namespace dz {
namespace {

/// Lets the logo reach the screen before the slow steps begin.
constexpr Millis LOGO_HEAD_START = 100ms;

// Without a window on the screen there is nothing to dress, and an icon that cannot be decoded is
// passed over.
void setWindowIcon() {
    Window* window = renderer().window();
    if (!window || !window->isOnScreen()) return;
    if (const auto icon = Bitmap::decode(readPackagedFile(image("/logo/icon.png")))) window->setIcon(*icon);
}

}  // namespace

App::App(AppOptions options)
    : options_(std::move(options)), gate_([this] { storage_status::check(*this, [this] { showLogo(); }); }) {
    fillRegistries();
}

App::~App() {
    // This comes before the closing steps, while the members that callbacks may use still exist.
    expire();
    // An error must not leave a destructor.
    const Subscription logErrors = engine().onUnhandledError.connect([](const std::string& message) {
        logger().error("while closing: " + message);
        return true;
    });
    // `logErrors` lives until the destructor ends, so it covers both this call and the removal of
    // the logo.
    sceneManager().close();
    logo::removeAtOnce();
}

void App::showLogo() {
    screenFrame();
    assets().openArchive();
    setWindowIcon();
    logo::create();
    // The storage is checked again here, after the check that came before the logo, and
    // `configure` runs only when this one calls back.
    timers().after(*this, LOGO_HEAD_START, [this] { storage_status::check(*this, [this] { configure(); }); });
}

void App::configure() {
    logger().setDebugMode(appConfig().debug);
    touchRecordMgr().start();
    appHooks();
    handleBackKey(*this);
    hostBridge();
    // The scene is looked up at each call because scenes change; between scenes the answer is
    // null.
    magnet().sceneView = []() -> const Group* {
        const MyScene* scene = sceneManager().current();
        return scene ? &scene->view() : nullptr;
    };
    // Everything from `prepareInstall` on, including the online services, waits for the popup's
    // callback.
    AgreementAndPrivacyPopup::create(*this, [this] { prepareInstall(); });
}

void App::prepareInstall() {
    if (logger().debugMode()) showMemoryUsageOnScreenTop();
    const InstallId install = loadInstallId();
    // The id has to be in the configuration before the services start.
    appConfig().network.installId = install.id;
    startServices(install.isFirstInstall);
    // These storage chores are called before any scene opens.
    emptyTemporaryFolder();
    carryOutPendingDeletions();
    recoverGallery();
    if (!pf().isSimulator()) reportUnhandledErrors(*this);
    openFirstScene();
}

void App::openFirstScene() {
    // A developer page takes the place of the scene, and the capture tool below is then not set up
    // either.
    if (openDevPage()) {
        hasStarted_ = true;
        return;
    }
    if (options_.firstScene) {
        // A given scene opens without a transition, so the logo is taken away first; the home
        // scene comes in with a forward transition.
        logo::removeAtOnce();
        sceneManager().gotoScene(*options_.firstScene);
    } else {
        sceneManager().gotoScene(scene_info::home(), scene_transition::forward());
    }
    if (pf().isSimulator() || pf().isAndroidCard()) {
        captureScreen_ = std::make_unique<CaptureScreen>(sound("/camera.mp3"));
    }
    hasStarted_ = true;
}

/// Only a developer build heeds the switch. A page resets what a scene would be using, such as the physics world, so
/// it opens on an empty stage. A name that no page has stops the app, with the names that there are.
bool App::openDevPage() {
    // An empty `devPage` differs from an absent one: it means no page, whatever the switch says.
    const std::string request = options_.devPage.value_or(devPageSwitch());
    if (request.empty() || !isDeveloperBuild()) return false;
    logo::removeAtOnce();
    if (const std::optional<std::string> refused = devPages().refusal(request)) {
        logger().error(*refused);
        engine().requestExit();
    } else {
        devPages().open(request);
    }
    // A refused name also counts as handled, so that no scene opens while the engine is being
    // asked to exit.
    return true;
}

}  // namespace dz
