#pragma once

#include "bricks/building/operation_player.h"
#include "ui/popups/popup_group.h"
#include "ui/ui_context.h"

namespace dz {

/// The page that covers the screen and shows how a vehicle was built. It removes itself when the child closes it.
///
///     auto& preview = view().add<OperationPreview>(*this, folder + "record.json");
///     preview.popupWithCallBack([&preview] { preview.play(); });
class OperationPreview : public Node {
public:
    /// `path` names a vehicle's "record.json", or its "data.json" for a replay made up from the finished pieces.
    OperationPreview(const UiContext& scene, std::string path, Directory baseDir = Directory::Documents);

    static bool validateDataFile(const std::string& path, Directory baseDir = Directory::Documents);
    /// The made-up log; nothing when `path` is a log that is there to be played.
    static std::optional<OperationLog> checkDataFile(const std::string& path, Directory baseDir = Directory::Documents);

    void play(ReplayOptions options = {}) { player_->play(std::move(options)); }
    OperationPlayer& player() const { return *player_; }

    // No touch gets through during any of these.
    /// Fades in. When x, y and scale are all given, they are kept in `transforms`.
    void popup(const PopupOpening& opening = {});
    void popupWithCallBack(Callback onDone) { popup({.onDone = std::move(onDone)}); }
    /// Slides in from the opening's point, or from that of `transforms`.
    void moveIn(const PopupOpening& opening);
    /// Fades out.
    void onClose(Callback onDone);

    void stopReceiveTouchEvent(bool stop);
    void clearSelf();

    PopupGroup::Transforms transforms;
    /// The close button has been released; the page is still fading.
    Signal<> onClosed;

private:
    void onCreate() override;
    void addPaper();
    void addCloseButton();
    void close();
    void enter(TweenOptions start, Callback onDone);

    UiContext scene_;
    std::string path_;
    Directory baseDir_;
    Handle<OperationPlayer> player_;
    Handle<DisplayObject> topBlocker_;
    bool isClosed_ = false;
};

}  // namespace dz
