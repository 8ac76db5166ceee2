#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/attachments.h"
#include "engine/core/error.h"

namespace dz {

/// The names under which scenes are registered, reported and looked for by play scripts.
namespace scene_name {

inline constexpr std::string_view HOME = "app/ui/scene_home";
inline constexpr std::string_view SELECT = "app/ui/scene_select";
inline constexpr std::string_view GALLERY = "app/ui/scene_gallery";
inline constexpr std::string_view WEBVIEW = "app/ui/scene_webview";
inline constexpr std::string_view EDITOR_GALLERY = "app/ui/scene_editor_gallery";
inline constexpr std::string_view CREATE_TRAIN = "app/ui/scene_create_train";
inline constexpr std::string_view DRAW = "app/ui/scene_draw";
inline constexpr std::string_view GAME = "app/ui/scene_game";
inline constexpr std::string_view PURCHASE = "app/ui/scene_purchase";
inline constexpr std::string_view EMPTY = "app/ui/scene_empty";

}  // namespace scene_name

/// A scene to enter, and what it is entered with: a page number, and a struct of that scene's own.
class SceneInfo {
public:
    SceneInfo() = default;
    explicit SceneInfo(std::string_view name, std::optional<int> pageNo = {}) : name(name), pageNo(pageNo) {}
    template <class Params>
    SceneInfo(std::string_view name, std::optional<int> pageNo, Params params)
        : name(name), pageNo(pageNo), params_(std::make_shared<Attachments>()) {
        params_->attach<Params>(std::move(params));
    }

    /// Throws when the scene was entered without a `Params`.
    template <class Params>
    const Params& params() const {
        const Params* found = params_ ? params_->find<Params>() : nullptr;
        require(found, "scene {} was entered without its parameters", name);
        return *found;
    }

    std::string name;
    std::optional<int> pageNo;

private:
    std::shared_ptr<Attachments> params_;
};

struct CreateTrainParams {
    std::string carriageName;
    std::string dataPath;
};

/// The scenes that the editor and the game can go back to.
enum class BackScene { Home, Select, Gallery, EditorGallery };

// These belong to the layers of their scenes.
struct DrawSceneInfo;
struct GameSceneData;

namespace scene_info {

using PageNo = std::optional<int>;

inline SceneInfo home() {
    return SceneInfo(scene_name::HOME);
}
inline SceneInfo select(PageNo pageNo = {}) {
    return SceneInfo(scene_name::SELECT, pageNo);
}
inline SceneInfo gallery(PageNo pageNo = {}) {
    return SceneInfo(scene_name::GALLERY, pageNo);
}
inline SceneInfo webview(PageNo pageNo = {}) {
    return SceneInfo(scene_name::WEBVIEW, pageNo);
}
inline SceneInfo editorGallery(PageNo pageNo = {}) {
    return SceneInfo(scene_name::EDITOR_GALLERY, pageNo);
}
inline SceneInfo purchaseView() {
    return SceneInfo(scene_name::PURCHASE);
}

inline SceneInfo createTrain(PageNo pageNo, std::string carriageName, std::string dataPath) {
    return {scene_name::CREATE_TRAIN, pageNo, CreateTrainParams{std::move(carriageName), std::move(dataPath)}};
}

template <std::same_as<DrawSceneInfo> Info = DrawSceneInfo>
SceneInfo draw(Info info) {
    return {scene_name::DRAW, info.pageNo, info};
}

template <std::same_as<GameSceneData> Data = GameSceneData>
SceneInfo game2(PageNo pageNo, Data sceneData) {
    return {scene_name::GAME, pageNo, std::move(sceneData)};
}

/// The relay scene, which goes on to `next` after a moment.
inline SceneInfo empty(SceneInfo next) {
    return {scene_name::EMPTY, std::nullopt, std::move(next)};
}

SceneInfo of(BackScene scene, PageNo pageNo);

}  // namespace scene_info
}  // namespace dz
