#pragma once

#include <deque>
#include <functional>
#include <string>

#include "engine/platform/directories.h"
#include "engine/render/canvas.h"
#include "foundation/display/node.h"

namespace dz {

class RectShape;

/// What a shadow is made of: a picture at a scale, a texture shown as it is, or a display object itself.
struct ShadowFill {
    std::string filename;
    Directory baseDir = Directory::Resource;
    Vec2 scale{1, 1};
    TextureRef texture;
    Handle<DisplayObject> object;
};

/// A texture file with the size at which it is drawn and the size of one repeat.
struct ShadowMaterial {
    std::string filename;
    Directory baseDir = Directory::Resource;
    double width = 0;
    double height = 0;
    double unitW = 0;
    double unitH = 0;
};

/// A live soft shadow of a picture: two blurred copies of it, one moved up and left, one down and right. Once it
/// updates itself, it keeps those offsets the same on screen whatever its scale, and runs one queued procedure a
/// frame. Its parent owns it; `clearSelf` lets go of its texture.
class Shadow : public Node {
public:
    /// Around the picture on every side of its canvas, in content units.
    static constexpr double MARGIN = 16;
    static constexpr Vec2 TOP_LEFT_OFFSET{-2, -2};
    static constexpr Vec2 BOTTOM_RIGHT_OFFSET{5, 5};

    Shadow(ShadowFill fill, Vec2 size);

    /// At its listed size.
    static Shadow& createByImage(Group& parent, const std::string& filename, Directory baseDir = Directory::Resource);
    static Shadow& createByImageRect(Group& parent, const std::string& filename, Vec2 size,
                                     Directory baseDir = Directory::Resource);
    /// Drawn at the material's size, its texture repeating at its unit's.
    static Shadow& createByMaterial(Group& parent, const ShadowMaterial& material);
    /// From the texture's file, drawn afresh.
    static Shadow& createByTexture(Group& parent, const TextureRef& texture);
    /// The texture itself is shown, without a canvas.
    static Shadow& createByTextureDirectly(Group& parent, const TextureRef& texture);
    /// The object itself is drawn into the canvas.
    static Shadow& createByObject(Group& parent, DisplayObject& object);

    void render(const ShadowFill& fill, Vec2 size);
    void toStatic() { isStatic_ = true; }
    /// Once only.
    void startAutoUpdate();
    void enterFrame();
    bool isPurged() const { return parent() == nullptr; }
    /// Renders again at the size that it now has on screen, and scales the copies back.
    void rePaint(const std::optional<ShadowFill>& fill = {});
    void clearSelf();
    void onSystemResume();
    /// "outline" gives both copies the outline filter, 8 units wide on screen; any other name the fast blur.
    void changeEffect(std::string_view name);
    /// Widens the blur of both copies by `value` units on screen, at that grey.
    void expand(double value, double grey);

    std::deque<std::function<void()>>& procedures() { return procedures_; }
    RectShape& topLeft() const { return *topLeft_; }
    RectShape& bottomRight() const { return *bottomRight_; }
    const TextureRef& texture() const { return texture_; }
    bool isStatic() const { return isStatic_; }
    bool isStartedAutoUpdate() const { return isStartedAutoUpdate_; }
    Vec2 initSize() const { return initSize_; }

private:
    Handle<RectShape> topLeft_;
    Handle<RectShape> bottomRight_;
    TextureRef texture_;
    /// Whether the texture is the node's own, made for it, rather than a caller's.
    bool ownsTexture_ = false;
    Vec2 initSize_;
    ShadowFill initFill_;
    bool isStatic_ = false;
    bool isStartedAutoUpdate_ = false;
    std::deque<std::function<void()>> procedures_;
    Ticket frames_;
};

}  // namespace dz
