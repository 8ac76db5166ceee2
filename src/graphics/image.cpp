/*
 * Makes picture objects and looks after three separate stores: the table of listed sizes, the
 * sheets kept by picture path, and the shared texture store. A sized image takes its dimensions
 * from the table, which is read on first need. Named frames go from a JSON file through loadSheet
 * to a NamedSheet, whose names are then resolved to frame indices. Failures throw, except in
 * loadRepeatTexture, where a picture that cannot be loaded gives null.
 */
#include "graphics/image.h"

#include "engine/engine.h"
#include "engine/render/texture_cache.h"
#include "foundation/display/display_ext.h"
#include "foundation/display/paints.h"
#include "foundation/storage/assets_manager.h"
#include "foundation/storage/data.h"
#include "foundation/storage/path_info.h"
#include "foundation/text/pattern.h"
#include "graphics/texture_store.h"

namespace dz {
namespace {

/// Its size comes from elsewhere, so a variant for this screen's resolution serves as well as the picture itself.
TextureRef requirePicture(const std::string& path) {
    TextureRef texture = loadPaint({resolutionVariant(path)});
    require(texture, "cannot load the picture {}", path);
    return texture;
}

ImageSheetRef readLayout(const JsonReader& layout, TextureRef texture) {
    std::vector<Rect> frames;
    for (const JsonReader& frame : layout["frames"].required().items()) {
        // Frames keep the order of the file, because the name table and the animations refer to
        // them by position.
        frames.push_back(Rect::at(frame.vec2(), {frame["width"].number(), frame["height"].number()}));
    }
    // The texture's own size stands in when the file gives none. It has to be read here, before
    // the texture is moved away below.
    const Vec2 size{layout["sheetContentWidth"].number(texture->size().x),
                    layout["sheetContentHeight"].number(texture->size().y)};
    return ImageSheet::create(std::move(texture), std::move(frames), size);
}

RectShape& addFrame(Group& parent, const NamedSheet& named, std::string_view frameName) {
    // Resolved before anything is added, so an unknown name throws and leaves the parent as it
    // was.
    const int index = named.indexOf(frameName);
    auto& image = parent.add<RectShape>(named.sheet->frame(index), named.sheet->frameSize(index));
    image.setName(std::string(frameName));
    return image;
}

}  // namespace

// The base class is initialised before the members, so the picture is loaded from the path before
// that path is moved into imageFilePath_.
SizedImage::SizedImage(std::string path, Vec2 info)
    : RectShape(requirePicture(path), info), imageFilePath_(std::move(path)), info_(info) {
    setName(imageFilePath_);
}

int NamedSheet::indexOf(std::string_view frameName) const {
    const auto found = frameIndex.find(frameName);
    require(found != frameIndex.end(), "{} has no frame [{}]", sheet->texture()->path(), frameName);
    return found->second;
}

Image::Sizes& Image::list() {
    if (list_) return *list_;
    // Filled as a local first: if reading throws, list_ stays empty and the next call tries again.
    // A missing file, by contrast, gives an empty table that is kept.
    Sizes sizes;
    if (assets().exists(IMAGE_INFO_FILE)) {
        for (const auto& [path, size] : readPackagedJson(IMAGE_INFO_FILE).members()) sizes.emplace(path, size.vec2());
    }
    return list_.emplace(std::move(sizes));
}

std::optional<Vec2> Image::getImageInfo(std::string_view path) {
    const auto found = list().find(path);
    return found == list().end() ? std::nullopt : std::optional(found->second);
}

void Image::setImageInfo(std::string path, Vec2 size) {
    // Going through list() loads the packaged table first, so a size set here replaces the
    // packaged one and is not lost to a later load.
    list()[std::move(path)] = size;
}

Vec2 Image::requireImageInfo(std::string_view path) {
    const std::optional<Vec2> size = getImageInfo(path);
    require(size, "cannot find [{}] in image info data", path.empty() ? "nil" : path);
    return *size;
}

SizedImage& Image::newImageRect(Group& parent, std::string_view path) {
    // The size is looked up before add runs, so an unlisted path throws with the parent untouched.
    return parent.add<SizedImage>(std::string(path), requireImageInfo(path));
}

void Image::changeFill(SizedImage& image, std::string_view folder) {
    // Only the file name is taken from the image's path. That path is not altered by a change of
    // fill, so a later change to yet another folder still starts from the same name.
    const std::string candidate = std::string(folder) + pathinfo(image.imageFilePath()).filename;
    if (getImageInfo(candidate)) fillWithImagePaint(image, candidate);
}

void Image::recursiveChangeFill(Group& group, std::string_view folder) {
    allChildren(group, [&](DisplayObject& object) {
        if (auto* image = object.as<SizedImage>()) changeFill(*image, folder);
    });
}

NamedSheet Image::loadSheet(std::string_view jsonPath, Directory directory) {
    std::optional<Json> document = data().loadJson(jsonPath, directory);
    require(document, "{}: the sheet is missing or is not JSON", jsonPath);
    const JsonReader file(std::move(*document), std::string(jsonPath));

    // The directory applies to the JSON alone; the picture is looked for under the same path with
    // ".png" for ".json".
    NamedSheet named{readLayout(file["sheet"], requirePicture(pattern::replace(jsonPath, "%.json$", ".png")))};
    for (const auto& [name, number] : file["frameIndex"].members()) {
        // The file counts from 1: with 8 frames, 1 to 8 are accepted and stored as 0 to 7, and 0
        // or 9 fails here instead of at the first use of the name.
        if (number.integer() < 1 || number.integer() > named.sheet->numFrames()) number.fail("no such frame");
        named.frameIndex.emplace(name, number.integer() - 1);
    }
    return named;
}

Sprite& Image::newSprite(Group& parent, std::string_view jsonPath, std::vector<SpriteSequence> sequences,
                         Directory directory) {
    // The frame names are dropped here, as the sequences address the sheet directly. Each call
    // reads the JSON anew.
    return parent.add<Sprite>(loadSheet(jsonPath, directory).sheet, std::move(sequences));
}

RectShape& Image::createImageFrame(Group& parent, std::string_view frameName, std::string_view jsonPath,
                                   Directory directory) {
    return addFrame(parent, loadSheet(jsonPath, directory), frameName);
}

RectShape& Image::createSingleImageFromSheet(Group& parent, std::string_view frameName, std::string_view imagePath,
                                             SheetLoading loading) {
    auto kept = imageSheetHashtable_.find(imagePath);
    if (kept == imageSheetHashtable_.end()) kept = imageSheetHashtable_.emplace(imagePath, KeptSheet{}).first;
    KeptSheet& entry = kept->second;
    // True for a new entry, for a lazy sheet that was cleared, and after a load that threw.
    // sheetMsg is set last, so a failed load leaves the entry empty and the next use tries again.
    if (!entry.sheetMsg) {
        entry.path = pattern::replace(pattern::replace(imagePath, "%.png$", ""), "/", ".");
        entry.imageName = std::string(imagePath);
        entry.sheetMsg = loadSheet(pattern::replace(imagePath, "%.png$", ".json"));
    }
    // Runs on every use, so a sheet first loaded as Kept becomes clearable once any caller asks
    // for it as Lazy.
    entry.lazyLoad = entry.lazyLoad || loading == SheetLoading::Lazy;
    return addFrame(parent, *entry.sheetMsg, frameName);
}

void Image::clearLazyLoadedImageSheet() {
    for (auto& [imagePath, entry] : imageSheetHashtable_) {
        // Only the contents go. The map node stays, so pointers handed out by keptSheet remain
        // valid, though their sheetMsg may become empty.
        if (entry.lazyLoad) entry.sheetMsg.reset();
    }
}

// Null for a picture that was never asked for. Looking does not load: a cleared sheet is returned
// with an empty sheetMsg.
const Image::KeptSheet* Image::keptSheet(std::string_view imagePath) const {
    const auto kept = imageSheetHashtable_.find(imagePath);
    return kept == imageSheetHashtable_.end() ? nullptr : &kept->second;
}

SheetInfo Image::getSheetInfo(std::string_view animationPath) {
    const JsonReader animation = readPackagedJson(std::string(animationPath) + ".json");
    // The folder is joined to the sheet name with nothing between them.
    const std::string folder = pattern::replace(pathinfo(animationPath).dirname, "animations/", "");
    const ImageSheetRef sheet = loadSheet(folder + animation["sheet"].text() + ".json").sheet;
    // Frame numbers in the animation count from 1, so a first frame of 3 becomes index 2.
    const int index = animation["sequence"]["frames"][0].integer() - 1;
    return {sheet, index, sheet->frameRect(index)};
}

TextureRef Image::loadRepeatTexture(const std::string& fileName, Directory directory) {
    if (TextureRef texture = textureStore().getTexture(fileName)) return texture;
    TextureRef texture = loadPaint({fileName, directory});
    // Nothing is stored on failure, so a later call tries to load the picture again.
    if (!texture) return nullptr;
    // A handle of its own, even when the picture is still on screen under an older one: releasing that older one
    // must not take this one out of the store.
    TextureRef handle(texture.get(), [texture](Texture*) mutable { texture.reset(); });
    textureStore().addTexture(fileName, handle);
    return handle;
}

void Image::cacheTexture(std::string name, TextureRef texture) {
    textureStore().addTexture(std::move(name), std::move(texture));
}

TextureRef Image::getCachedTexture(std::string_view name) const {
    return textureStore().getTexture(name);
}

void Image::releaseTexture(TextureRef& texture) {
    // Moving empties the caller's variable at once, while the local reference keeps the texture
    // alive until the store has dropped its own.
    const TextureRef released = std::move(texture);
    if (released) textureStore().removeHandle(released);
}

void Image::clearCachedTexture() {
    // The store is emptied first, so that its references no longer keep pictures in use when the
    // unused ones are released.
    clearSharedInfoTexture();
    textures().releaseUnused();
}

void Image::clearSharedInfoTexture() {
    textureStore().clearTextures();
}

Image& images() {
    return engine().service<Image>();
}

}  // namespace dz
