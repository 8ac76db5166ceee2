#pragma once

#include <memory>
#include <string>

#include "engine/render/bitmap.h"

struct SDL_Window;

namespace dz {

/// A window with its GL context, or a context alone for drawing off screen. Owned by the Renderer.
class Window {
public:
    /// Resizable, and about four fifths of the screen. With no display or no usable GL, both throw an Error of one
    /// line.
    static std::unique_ptr<Window> open(const std::string& title);
    static std::unique_ptr<Window> openOffScreen();

    explicit Window(bool isOnScreen);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    bool isOnScreen() const { return isOnScreen_; }
    PixelSize pixelSize() const;
    /// Mouse positions come in points, of which a fine screen has fewer than pixels.
    double pixelsPerPoint() const;
    void setIcon(const Bitmap& icon);
    /// Shows what has been drawn.
    void present();

private:
    void create(const std::string& title, PixelSize size, unsigned flags);

    bool isOnScreen_;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace dz
