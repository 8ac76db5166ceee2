/*
 * Wraps one GL texture, with a framebuffer around it once it is first drawn into, copied from or
 * read. The constructors fix its size and format, and later writes replace only its content. The
 * methods leave their texture and framebuffer bound, so a caller that relies on other bindings
 * must set them again.
 */
#include "engine/render/gl/surface.h"

#include <GLES2/gl2.h>

namespace dz::gl {
namespace {

/// A plane of single bytes reads as grey, and one of pairs as grey and alpha, the second byte of each pair in alpha.
GLenum formatOf(const YuvPicture::Plane& plane) {
    return plane.bytesPerSample == 2 ? GL_LUMINANCE_ALPHA : GL_LUMINANCE;
}

void apply(const Sampling& sampling) {
    // Indexed by the value of the wrap mode, so the order must match that enum's.
    constexpr GLint WRAPS[] = {GL_CLAMP_TO_EDGE, GL_REPEAT, GL_MIRRORED_REPEAT};
    const GLint filter = sampling.filter == TextureFilter::Linear ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, WRAPS[static_cast<int>(sampling.wrapX)]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, WRAPS[static_cast<int>(sampling.wrapY)]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

}  // namespace

Surface::Surface(const Owner& context, PixelSize size, const Pixel* pixels) : context_(context.life()), size_(size) {
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // Puts GL in step with `sampling_`, since `bind` skips settings that have not changed. GL's
    // own default minifying filter wants mipmaps, which this texture does not have.
    apply(sampling_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

Surface::Surface(const Owner& context, const YuvPicture::Plane& plane)
    : context_(context.life()), size_(plane.size), bytesPerSample_(plane.bytesPerSample) {
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    apply(sampling_);
    // Rows of bytes need not start on a word.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // GL ES 2 wants the internal format and the format of the data to be the same.
    const GLenum format = formatOf(plane);
    glTexImage2D(GL_TEXTURE_2D, 0, format, size_.width, size_.height, 0, format, GL_UNSIGNED_BYTE, plane.bytes);
}

Surface::~Surface() {
    // The names went with their context, and in another one the same numbers could belong to other
    // objects. A framebuffer that was never made is 0, which GL ignores.
    if (!context_.isAlive()) return;
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &texture_);
}

void Surface::bind(int unit, const Sampling& sampling) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // Stores the new sampling and compares the old one with it, so GL is told only of changes. The
    // texture must be bound by then, as the parameters go to the bound one.
    if (std::exchange(sampling_, sampling) != sampling) apply(sampling);
}

void Surface::bindAsTarget() {
    bindFramebuffer();
    // Counted here and not in `bindFramebuffer`, because `copy` and `read` bind the framebuffer
    // too but leave the pixels alone.
    ++revision_;
}

void Surface::write(int x, int y, const Bitmap& pixels) {
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, pixels.width(), pixels.height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
}

void Surface::write(const YuvPicture::Plane& plane) {
    // A plane of another size or form is dropped, and the surface keeps what it had.
    if (plane.size != size_ || plane.bytesPerSample != bytesPerSample_) return;
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size_.width, size_.height, formatOf(plane), GL_UNSIGNED_BYTE, plane.bytes);
}

void Surface::copy(Surface& source) {
    // GL copies from the bound framebuffer into the bound texture, so the source takes the first
    // place and this surface the second.
    source.bindFramebuffer();
    glBindTexture(GL_TEXTURE_2D, texture_);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, size_.width, size_.height);
}

Bitmap Surface::read() {
    bindFramebuffer();
    Bitmap pixels(size_.width, size_.height);
    glReadPixels(0, 0, size_.width, size_.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

void Surface::bindFramebuffer() {
    const bool isNew = framebuffer_ == 0;
    if (isNew) glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    // The attachment belongs to the framebuffer object, so making it once is enough.
    if (isNew) glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
}

}  // namespace dz::gl
