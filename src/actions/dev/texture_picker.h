#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "ui/pickers/picker_view.h"

namespace dz {

class LevelContext;

/// A picture that a road can be given: a band texture ("track") or a ground texture ("soil").
struct TextureRecord {
    double width = 0;
    double height = 0;
    /// The file name without its extension.
    std::string name;
    /// The folder, "/" and the file name.
    std::string filename;
    bool isPowerOfTwo = false;
    std::string typeName;
};

/// Two rows of the road assets' textures, the band textures above and the ground textures below, for a developer to
/// choose one for a road. A tap marks a cell and announces its texture.
class TexturePicker final : public PickerView {
public:
    static constexpr std::string_view EVENT_ON_TAP = "on_choose_texture";

    explicit TexturePicker(LevelContext& ctx);

    /// The pictures of a resource folder that the image-info table knows, in the folder's order.
    static std::vector<TextureRecord> getTextureInfoInDirectory(std::string_view folder, std::string_view kind);

    Ticket addChooseTextureEvent(const Owner& owner, std::function<void(const TextureRecord&)> listener) {
        return chosen_.connect(owner, std::move(listener));
    }
    void show();
    void hide();
    bool isHidden = false;

    /// The cell of a texture, named after it.
    DisplayObject* cellOf(std::string_view name) const;

private:
    void onCreate() override;
    void onCellRender(int index) override;
    void choose(DisplayObject& cell, const TextureRecord& texture);

    LevelContext& ctx_;
    std::vector<TextureRecord> items_;
    double startX_ = 0;
    double startX2_ = 0;
    Vec2 initPos_;
    Handle<DisplayObject> background_;
    Handle<DisplayObject> selectImage_;
    Signal<const TextureRecord&> chosen_;
};

}  // namespace dz
