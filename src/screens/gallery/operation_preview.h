#pragma once

#include "bricks/building/operation_player.h"
#include "engine/platform/directories.h"
#include "ui/popups/popup_group.h"
#include "ui/ui_context.h"

namespace dz {

/// The page that covers the screen and shows how a vehicle was built, or each carriage of a train in turn. It removes
/// itself when the child closes it.
///
///     if (auto log = OperationPreview::readLog(folder + "record.json")) {
///         auto& preview = view().add<OperationPreview>(*this, std::move(*log));
///         preview.popupWithCallBack([&preview] { preview.play(); });
///     }
class OperationPreview : public Node {
public:
    OperationPreview(const UiContext& scene, OperationLog log);
    /// Plays each build in turn, as a train's carriages, head first.
    OperationPreview(const UiContext& scene, std::vector<OperationLog> builds);

    /// What the replay of a vehicle shows. `path` names its "record.json", played when it reads as a log that adds a
    /// piece; or its "data.json", for a replay made up from the finished pieces, which is also what a record that is
    /// missing, does not read or adds nothing gives. Nothing when that adds no piece either, as a document that does
    /// not read or a train's: there would be nothing on the page but its close button.
    static std::optional<OperationLog> readLog(const std::string& path, Directory baseDir = Directory::Documents);

    /// Plays the build on the page, and each after it once the one before has stood finished a while. The options
    /// hold for all of them; `onComplete` comes as the last one's last operation starts.
    void play(ReplayOptions options = {});
    /// Puts these builds on the page in place of those there, the first of them ready to play.
    void replace(std::vector<OperationLog> builds);
    OperationPlayer& player() const { return *player_; }
    /// Which of the builds is on the page, counted from the first, as a train's carriage from the head.
    size_t shownBuild() const { return shown_; }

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
    void show(size_t build);

    UiContext scene_;
    std::vector<OperationLog> builds_;
    size_t shown_ = 0;  ///< Which of them is on the page.
    Handle<OperationPlayer> player_;
    Handle<DisplayObject> topBlocker_;
    bool isClosed_ = false;
};

}  // namespace dz
