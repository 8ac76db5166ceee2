#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/millis.h"
#include "engine/core/owner.h"
#include "engine/core/rect.h"
#include "engine/core/signal.h"
#include "engine/display/rect_shape.h"
#include "engine/render/canvas.h"

namespace dz {

enum class SystemEvent;

/// A picture of its own that objects are drawn into: a canvas shown by a rectangle of its size. Where the system may
/// throw away what the graphics memory held while the app was away (Android), it keeps its pixels in a file of the
/// temporary folder and draws them again on resume. Made by `DisplayAndroidExt::newSnapshot`; its parent owns it.
class Snapshot : public RectShape {
public:
    explicit Snapshot(Vec2 size);

    Canvas& canvas() const { return *canvas_; }
    /// What has been drawn into it.
    Group& group() const { return canvas_->cache(); }
    /// Draws the new objects of `group` over what it shows.
    void invalidate() { canvas_->invalidate(); }

    /// Its file in the temporary folder; empty where pictures are not kept.
    const std::string& nameTimeUnique() const { return nameTimeUnique_; }
    /// Whether the next `save2file` saves.
    bool shouldSave = false;
    /// The alpha to come back to after a save, which is drawn fully opaque.
    double prevAlpha = 1;
    /// Saves what it shows, at full opacity, 20 ms later; once for each time `shouldSave` is set.
    void save2file();
    /// Draws the saved picture again, over what it shows now, when the file is there.
    void resume();

private:
    friend class DisplayAndroidExt;

    explicit Snapshot(CanvasRef canvas);

    CanvasRef canvas_;
    std::string nameTimeUnique_;
    bool keepsPictures_ = false;
};

/// Keeps the look of snapshots and screen captures in picture files on Android, so that they can be drawn again when
/// the app comes back: every snapshot is saved just after it is made and restored on resume while it is still shown,
/// and every capture is shown from its saved file. Elsewhere snapshots and captures are made plainly. Owned by the
/// Engine.
class DisplayAndroidExt : public Owner {
public:
    /// In the temporary directory.
    static constexpr std::string_view FOLDER = "tmp_for_android";
    /// After this a new snapshot is saved, and a saved one back at its alpha.
    static constexpr Millis SAVE_DELAY = 20ms;

    DisplayAndroidExt();

    /// On top of `parent`.
    Snapshot& newSnapshot(Group& parent, Vec2 size);
    /// A picture of the object as it lies on the stage, of its content size, on top of `parent`; null when nothing can
    /// be captured.
    RectShape* capture(Group& parent, const DisplayObject& object);
    RectShape* captureBounds(Group& parent, const Rect& area);
    RectShape* captureScreen(Group& parent);

    /// Runs `work` at once on Android, and not at all elsewhere.
    void callWhenAndroid(const std::function<void()>& work) const;
    /// The handler of the system's events, on Android.
    void system(SystemEvent event);
    /// Called on suspend, when set; nothing sets it.
    std::function<void()> whenSuspend;
    /// Restores every pooled snapshot that is still shown, and forgets those that are not.
    void whenResume();
    /// On Android, deletes everything in the temporary folder, keeping the folder, and empties the pool.
    void clearCache();

    bool isAndroid() const { return isAndroid_; }
    const std::map<std::string, Handle<Snapshot>>& snapshotPool() const { return snapshotPool_; }

private:
    /// "tmp_for_android/<n>_<seconds>.png". A counter stands for the object, since a removed one's address may come
    /// back within the same second.
    std::string uniqueName();
    /// The bitmap as a picture of `size` on top of `parent`, on Android loaded back from its saved file.
    RectShape* pictureOf(Group& parent, std::optional<Bitmap> pixels, Vec2 size);

    bool isAndroid_ = false;
    std::map<std::string, Handle<Snapshot>> snapshotPool_;
    int made_ = 0;
    Subscription systemEvents_;
};

DisplayAndroidExt& displayAndroidExt();

}  // namespace dz
