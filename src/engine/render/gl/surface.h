#pragma once

#include <memory>

#include "engine/core/owner.h"
#include "engine/render/texture.h"
#include "engine/render/yuv_picture.h"

namespace dz::gl {

/// A GL texture of premultiplied pixels, top row first, that can also be drawn into; or one of single bytes or pairs of
/// them, which holds a plane of a video's picture and is only read. It may outlive its context.
class Surface : public std::enable_shared_from_this<Surface> {
public:
    /// Without pixels, the content is undefined.
    Surface(const Owner& context, PixelSize size, const Pixel* pixels = nullptr);
    /// Of the plane's size and form.
    Surface(const Owner& context, const YuvPicture::Plane& plane);
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    ~Surface();

    PixelSize size() const { return size_; }
    /// Changes whenever the surface is drawn into.
    unsigned revision() const { return revision_; }

    void bind(int unit, const Sampling& sampling);
    void bindAsTarget();
    /// Fills a part that nothing shows yet.
    void write(int x, int y, const Bitmap& pixels);
    /// Replaces what a surface of a plane holds with a plane of its size and form.
    void write(const YuvPicture::Plane& plane);
    /// Takes the pixels of a surface of the same size.
    void copy(Surface& source);
    Bitmap read();

private:
    void bindFramebuffer();

    LifeToken context_;
    PixelSize size_;
    unsigned texture_ = 0;
    unsigned framebuffer_ = 0;
    unsigned revision_ = 0;
    /// Of a plane; 0 for pixels.
    int bytesPerSample_ = 0;
    Sampling sampling_;
};

using SurfaceRef = std::shared_ptr<Surface>;

}  // namespace dz::gl
