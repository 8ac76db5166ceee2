/*
 * Backs snapshots and captures with PNG files on Android. A new snapshot gets a file name, a
 * delayed save and an entry in the pool; on resume the pool is walked, and each snapshot still on
 * show wipes its canvas and draws its file again. Captures pass through `pictureOf`, which writes
 * the pixels first and shows the texture loaded from that file. On other platforms the constructor
 * subscribes to nothing and no files are written.
 */
#include "graphics/android_ext/display_android_ext.h"

#include <fmt/format.h>
#include <chrono>

#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "engine/time/timers.h"
#include "foundation/display/paints.h"
#include "foundation/display/world.h"
#include "foundation/log.h"
#include "graphics/android_ext/data_manager.h"

namespace dz {

Snapshot::Snapshot(Vec2 size) : Snapshot(Canvas::create(size)) {}

// The base is initialised before the member, so it has to copy the reference; the move into
// `canvas_` comes last.
Snapshot::Snapshot(CanvasRef canvas) : RectShape(canvas, canvas->size()), canvas_(std::move(canvas)) {}

void Snapshot::save2file() {
    if (!keepsPictures_ || !shouldSave) return;
    shouldSave = false;
    prevAlpha = alpha() < 1 ? alpha() : 1;
    setAlpha(1);
    // The wait also gives the caller of `newSnapshot` time to draw, as the canvas is still empty
    // when that method asks for the save.
    timers().after(*this, DisplayAndroidExt::SAVE_DELAY, [this] {
        if (!renderer().save(*this, file_util::pathForFile(nameTimeUnique_, Directory::Temporary))) {
            logger().error("cannot keep the snapshot " + nameTimeUnique_);
        }
        // The lower alpha wins: a snapshot at 0.5 returns to 0.5, but one set to 0.2 during the
        // wait stays at 0.2.
        setAlpha(std::min(prevAlpha, alpha()));
    });
}

void Snapshot::resume() {
    // With no file, the canvas is left as it is, not wiped.
    if (!data_manager::doesFileExist(nameTimeUnique_, Directory::Temporary)) return;
    const Vec2 size = contentSize();
    // Clears what lies under the saved picture, whatever the graphics memory still holds.
    auto& wipe = group().add<RectShape>(size);
    wipe.setBlendMode(BlendMode::Erase);
    canvas_->draw(wipe);
    TextureRef saved = loadPaint({nameTimeUnique_, Directory::Temporary});
    if (!saved) return;
    // The file holds the snapshot as it lay on the stage: turned and scaled back, it fits the canvas again.
    auto& picture = group().add<RectShape>(std::move(saved), size);
    // A snapshot turned by 30 degrees and scaled by 2 gets its picture turned by -30 and scaled by
    // 0.5; otherwise both would be applied twice.
    picture.setRotation(-getWorldRotation(*this));
    picture.setScaleXY(Vec2{1, 1} / getWorldScale(*this));
    canvas_->draw(picture);
    canvas_->invalidate();
}

DisplayAndroidExt::DisplayAndroidExt() : isAndroid_(engine().device().platform == Platform::Android) {
    if (!isAndroid_) return;
    if (!data_manager::hasFloder(FOLDER, Directory::Temporary)) {
        data_manager::newAFloder(FOLDER, "", Directory::Temporary);
    }
    systemEvents_ = engine().onSystemEvent.connect([this](SystemEvent event) { system(event); });
}

std::string DisplayAndroidExt::uniqueName() {
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(engine().wallClock().time_since_epoch()).count();
    // The counter tells names apart within a run, and starts again with the next one; the seconds
    // keep them from meeting files left by an earlier run.
    return fmt::format("{}/{}_{}.png", FOLDER, ++made_, seconds);
}

Snapshot& DisplayAndroidExt::newSnapshot(Group& parent, Vec2 size) {
    auto& snapshot = parent.add<Snapshot>(size);
    // Here `keepsPictures_` stays false, so a later `save2file` does nothing.
    if (!isAndroid_) return snapshot;
    snapshot.keepsPictures_ = true;
    snapshot.nameTimeUnique_ = uniqueName();
    snapshot.shouldSave = true;
    snapshot.save2file();
    // The pool only holds a handle; the parent may remove the snapshot at any time, and the entry
    // is dropped at the next resume.
    snapshotPool_[snapshot.nameTimeUnique_] = &snapshot;
    return snapshot;
}

RectShape* DisplayAndroidExt::pictureOf(Group& parent, std::optional<Bitmap> pixels, Vec2 size) {
    if (!pixels) return nullptr;
    if (!isAndroid_) return &parent.add<RectShape>(Texture::fromBitmap(std::move(*pixels)), size);
    const std::string file = uniqueName();
    // When writing or loading fails the result is null and nothing has been added to the parent.
    if (!file_util::write(file, pixels->encodePng(), Directory::Temporary)) return nullptr;
    TextureRef saved = loadPaint({file, Directory::Temporary});
    return saved ? &parent.add<RectShape>(std::move(saved), size) : nullptr;
}

RectShape* DisplayAndroidExt::capture(Group& parent, const DisplayObject& object) {
    return pictureOf(parent, renderer().capture(object), object.contentSize());
}

RectShape* DisplayAndroidExt::captureBounds(Group& parent, const Rect& area) {
    return pictureOf(parent, renderer().capture(engine().stage(), {.area = area}), area.size());
}

RectShape* DisplayAndroidExt::captureScreen(Group& parent) {
    const Rect screen = engine().screen().bounds();
    return pictureOf(parent, renderer().captureScreen(), screen.size());
}

void DisplayAndroidExt::callWhenAndroid(const std::function<void()>& work) const {
    if (isAndroid_ && work) work();
}

void DisplayAndroidExt::system(SystemEvent event) {
    if (event == SystemEvent::Suspend && whenSuspend) whenSuspend();
    if (event == SystemEvent::Resume) whenResume();
}

void DisplayAndroidExt::whenResume() {
    for (auto at = snapshotPool_.begin(); at != snapshotPool_.end();) {
        Snapshot* snapshot = at->second.get();
        if (snapshot && snapshot->parent()) {
            snapshot->resume();
            ++at;
        } else {
            // `erase` returns the next entry, so only the other branch advances the iterator.
            at = snapshotPool_.erase(at);
        }
    }
}

void DisplayAndroidExt::clearCache() {
    if (!isAndroid_) return;
    // The folder itself must remain, because only the constructor makes it and later saves write
    // into it. With the pool emptied, snapshots made so far are no longer restored on resume.
    data_manager::deleteTargetDirectory(FOLDER, Directory::Temporary, true);
    snapshotPool_.clear();
}

DisplayAndroidExt& displayAndroidExt() {
    return engine().service<DisplayAndroidExt>();
}

}  // namespace dz
