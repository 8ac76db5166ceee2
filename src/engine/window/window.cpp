#include "engine/window/window.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/core/error.h"

namespace dz {
namespace {

constexpr double SCREEN_SHARE = 0.8;
constexpr PixelSize MIN_SIZE{480, 360};
/// The layout is made for windows from 4:3 to about 2:1.
constexpr double NARROWEST_SHAPE = 4.0 / 3;
constexpr double WIDEST_SHAPE = 2.1;

PixelSize initialSize() {
    SDL_Rect screen{0, 0, 1280, 960};
    SDL_GetDisplayUsableBounds(0, &screen);
    const double height = std::min<double>(screen.h, screen.w / NARROWEST_SHAPE);
    const double width = std::min<double>(screen.w, height * WIDEST_SHAPE);
    return {static_cast<int>(width * SCREEN_SHARE), static_cast<int>(height * SCREEN_SHARE)};
}

/// Xlib ends the process at any error, and a missing GL driver is one. While this lives, the call just fails.
class ForgivingXErrors {
public:
    ForgivingXErrors() {
        if (std::string_view(SDL_GetCurrentVideoDriver()) != "x11") return;
        library_ = SDL_LoadObject("libX11.so.6");
        if (library_) setHandler_ = reinterpret_cast<SetHandler>(SDL_LoadFunction(library_, "XSetErrorHandler"));
        if (setHandler_) earlier_ = setHandler_([](void*, void*) { return 0; });
    }
    ForgivingXErrors(const ForgivingXErrors&) = delete;
    ForgivingXErrors& operator=(const ForgivingXErrors&) = delete;
    ~ForgivingXErrors() {
        if (setHandler_) setHandler_(earlier_);
        if (library_) SDL_UnloadObject(library_);
    }

private:
    using Handler = int (*)(void* display, void* error);
    using SetHandler = Handler (*)(Handler);

    void* library_ = nullptr;
    SetHandler setHandler_ = nullptr;
    Handler earlier_ = nullptr;
};

}  // namespace

std::unique_ptr<Window> Window::open(const std::string& title) {
#ifdef __linux__
    // Asked first, because looking for a Wayland display with none of these set prints a complaint of its own.
    require(SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("XDG_RUNTIME_DIR"),
            "there is no display to open a window on");
#endif
    auto window = std::make_unique<Window>(true);
    // With no display, SDL falls back on drivers that show nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    require(driver != "offscreen" && driver != "dummy" && driver != "evdev", "there is no display to open a window on");
    window->create(title, initialSize(), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(window->window_, MIN_SIZE.width, MIN_SIZE.height);
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
    return window;
}

std::unique_ptr<Window> Window::openOffScreen() {
    auto window = std::make_unique<Window>(false);
    window->create("", {1, 1}, SDL_WINDOW_HIDDEN);
    return window;
}

Window::Window(bool isOnScreen) : isOnScreen_(isOnScreen) {
    // Mesa's GL then hands the calls of the main thread to a thread of its own, which does the driver's work with
    // them: with the software rasterizer, sorting each triangle into the tiles that it touches. A frame's submission
    // costs the main thread a few tenths of a millisecond instead of one to three. Set before the display is opened,
    // which reads it; a value in the environment is kept, so `mesa_glthread=false` compares without it. Mesa tells the
    // terminal of each option that the environment sets unless its debugging is silent, and this one is no news to the
    // user; a release build of Mesa writes no more messages with MESA_DEBUG unset than silent.
    if (!std::getenv("mesa_glthread")) {
        setenv("mesa_glthread", "true", 0);
        setenv("MESA_DEBUG", "silent", 0);
    }
    // On screen, SDL turns SIGTERM and SIGINT into a request to quit. Tests and tools keep the usual behaviour.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, isOnScreen ? "0" : "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    const int status = SDL_VideoInit(isOnScreen ? nullptr : "offscreen");
    require(status == 0, "there is no display to open a window on ({})", SDL_GetError());
}

Window::~Window() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_VideoQuit();
}

void Window::create(const std::string& title, PixelSize size, unsigned flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const ForgivingXErrors forgiving;
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                               flags | SDL_WINDOW_OPENGL);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    require(context_, "OpenGL ES 2 is not available ({})", SDL_GetError());
}

PixelSize Window::pixelSize() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(window_, &size.width, &size.height);
    return size;
}

double Window::pixelsPerPoint() const {
    int width = 0;
    SDL_GetWindowSize(window_, &width, nullptr);
    return width > 0 ? static_cast<double>(pixelSize().width) / width : 1;
}

void Window::setIcon(const Bitmap& icon) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Pixel*>(icon.data()), icon.width(), icon.height(), 32, icon.width() * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
}

void Window::present() {
    SDL_GL_SwapWindow(window_);
}

}  // namespace dz

#ifdef __SANITIZE_ADDRESS__
// Once the GL driver is unloaded, all that its globals held looks leaked. So under the leak checker it stays loaded.
extern "C" int dlclose(void*) noexcept {
    return 0;
}

// GCC 12's sanitizer guesses the size of the driver's thread-local blocks from their address. When it guesses wrong,
// the leak checker crashes at exit.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif
