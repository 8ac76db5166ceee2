#include "ui/layout/layout_loader.h"

#include "config/app_config.h"
#include "config/layout.h"
#include "engine/engine.h"
#include "graphics/image.h"
#include "ui/components/button.h"

namespace dz {
namespace {

struct DecodedLayouts {
    std::map<std::string, std::weak_ptr<const LayoutDocument>> byPath;
};

std::string resolve(std::string_view path) {
    return path.ends_with(".json") ? std::string(path) : fmt::format("assets/psd/{}/layout.json", path);
}

std::string extensionOf(const LayoutElement& element) {
    return element.setting.get("ext").value_or("png");
}

/// The path of the picture that "<document>.psd,<picture>" stands for.
std::string dealWithReference(std::string_view ref, std::string_view extension) {
    constexpr std::string_view SEPARATOR = ".psd,";
    const std::size_t at = ref.find(SEPARATOR);
    require(at != std::string_view::npos, "the layer setting ref={} is not <document>.psd,<picture>", ref);
    return fmt::format("{}{}.{}", PSDLoader::getImagePath(ref.substr(0, at)), ref.substr(at + SEPARATOR.size()),
                       extension);
}

}  // namespace

PSDLoader::PSDLoader(Group& parent, std::string path, Document data)
    : loadPath_(std::move(path)),
      imagePath_(getImagePath(loadPath_)),
      data_(data ? std::move(data) : createLayoutJson(loadPath_)),
      node_(parent.add<LayoutNode>(loadPath_)) {
    node_->attach<Document>(data_);
    loadChildren(*node_, data_->layout);
}

LayoutNode& PSDLoader::createLayoutNode(Group& parent, std::string path, Document data) {
    return PSDLoader(parent, std::move(path), std::move(data)).node();
}

PSDLoader::Document PSDLoader::createLayoutJson(std::string_view path) {
    const std::string file = resolve(path);
    auto& cached = engine().service<DecodedLayouts>().byPath[file];
    Document document = appConfig().testMode ? nullptr : cached.lock();
    if (!document) cached = document = std::make_shared<const LayoutDocument>(decodeLayout(file));
    return document;
}

std::string PSDLoader::getImagePath(std::string_view path) {
    const std::string file = resolve(path);
    return file.substr(0, file.rfind('/') + 1) + "images/";
}

DisplayObject& PSDLoader::clone(Group& parent, const LayoutElement& element) const {
    DisplayObject& object = element.isGroup ? loadGroup(parent, element) : loadChild(parent, element);
    object.setName(element.key);
    object.ensure<LayoutInfo>().element = {data_, &element};
    object.setVisible(!element.setting.isOn("hide"));
    if (element.setting.has("button")) component::add<Button>(object);
    return object;
}

void PSDLoader::loadChildren(LayoutNode& node, const std::vector<LayoutElement>& elements) const {
    for (const LayoutElement& element : elements) {
        if (element.setting.get("load") != "0") node.addChild(element.key, clone(node, element));
    }
}

DisplayObject& PSDLoader::loadGroup(Group& parent, const LayoutElement& element) const {
    auto& group = parent.add<LayoutNode>(loadPath_);
    loadChildren(group, element.children);
    if (element.setting.has("button")) group.centering();
    return group;
}

DisplayObject& PSDLoader::loadChild(Group& parent, const LayoutElement& element) const {
    if (element.setting.has("rect")) return createRect(parent, element);
    return element.setting.isOn("placeholder") ? createPlaceholder(parent, element) : createImage(parent, element);
}

DisplayObject& PSDLoader::createImage(Group& parent, const LayoutElement& element) const {
    const LayerSetting& setting = element.setting;
    const auto ref = setting.get("ref");
    const std::string path = ref ? dealWithReference(*ref, extensionOf(element)) : ownPicture(element);
    const Vec2 size = ref ? images().getImageInfo(path).value_or(element.size) : element.size;

    auto& picture = parent.add<SizedImage>(path, size);
    picture.ensure<LayoutInfo>().filePath = path;
    picture.setPosition(element.position);
    picture.setScaleXY(element.scale);
    if (setting.isOn("bkg")) {
        const Vec2 shown = size * element.scale;
        const double cover = std::max(layout().AW / std::abs(shown.x), layout().AH / std::abs(shown.y));
        picture.scale(cover, cover);
        picture.setPosition(layout().center());
    }
    if (setting.isOn("flipX")) picture.scale(-1, 1);
    picture.translate({setting.number("offsetX"), setting.number("offsetY")});
    return picture;
}

DisplayObject& PSDLoader::createPlaceholder(Group& parent, const LayoutElement& element) const {
    auto& placeholder = parent.add<Group>();
    placeholder.ensure<LayoutInfo>().filePath = ownPicture(element);
    placeholder.setPosition(element.position);
    return placeholder;
}

DisplayObject& PSDLoader::createRect(Group& parent, const LayoutElement& element) const {
    const bool fillsScreen = element.setting.isOn("bkg");
    auto& rect = parent.add<RectShape>(fillsScreen ? Vec2{layout().AW, layout().AH} : element.size,
                                       Color::fromHex(*element.setting.get("rect")));
    rect.setPosition(fillsScreen ? layout().center() : element.position);
    rect.setHitTestable(element.setting.isOn("hit"));
    return rect;
}

std::string PSDLoader::ownPicture(const LayoutElement& element) const {
    return fmt::format("{}{}.{}", imagePath_, element.type, extensionOf(element));
}

}  // namespace dz
