/*
 * Turns sprite documents, which are property lists, into dictionaries and frame tables that can be
 * asked for by name. A request first has its document name resolved to a path. That path selects a
 * parsed scene node, read at most once until clearInfo, and the node searches its own sheets or
 * animations. The loader keeps the last successful sprite, sheet and animation answers, so
 * repeating a request skips the search. Frame tables go to the texture store instead, under keys
 * built from the same resolved path, so the images folder in force takes part in each lookup.
 */
#include "level/plist/sh_document_loader.h"

#include <fmt/format.h>

#include "engine/engine.h"
#include "foundation/storage/assets_manager.h"
#include "level/plist/lh_helpers.h"

namespace dz {
namespace {

/// Names come from single lines of a file, so they never hold a line break.
constexpr char KEY_SEPARATOR = '\n';

}  // namespace

// A document.

SHSceneNode::SHSceneNode(const LHDictionary& document) {
    // A missing list leaves its map empty and entries that are not dictionaries are skipped, so a
    // partial document still gives a usable node. When two entries share a name, the later one
    // replaces the earlier.
    if (const auto list = document.arrayForKey("SHEETS_INFO")) {
        for (const LHObject& entry : list->objects()) {
            if (const auto sheet = entry.dictValue()) sheets.insert_or_assign(sheet->stringForKey("SheetName"), *sheet);
        }
    }
    if (const auto list = document.arrayForKey("SH_ANIMATIONS_LIST")) {
        for (const LHObject& entry : list->objects()) {
            if (const auto animation = entry.dictValue()) {
                animations.insert_or_assign(animation->stringForKey("UniqueName"), *animation);
            }
        }
    }
}

// The two messages tell the failures apart: an unknown sheet stops the search at once, while a
// known sheet without the sprite, or without any "Sheet_Sprites_Info", is reported as a missing
// sprite.
std::optional<LHDictionary> SHSceneNode::infoForSpriteNamed(std::string_view sprite, std::string_view sheet) const {
    const std::optional<LHDictionary> info = infoForSheetNamed(sheet);
    if (!info) {
        lh_print(fmt::format("Could not find sheet named {}", sheet));
        return std::nullopt;
    }
    const std::optional<LHDictionary> sprites = info->dictForKey("Sheet_Sprites_Info");
    std::optional<LHDictionary> found = sprites ? sprites->dictForKey(sprite) : std::nullopt;
    if (!found) lh_print(fmt::format("Info for sprite named {} could not be found in sheet named {}", sprite, sheet));
    return found;
}

std::optional<LHDictionary> SHSceneNode::infoForSheetNamed(std::string_view sheet) const {
    const auto found = sheets.find(sheet);
    return found == sheets.end() ? std::nullopt : std::optional(found->second);
}

std::optional<LHDictionary> SHSceneNode::infoForAnimationNamed(std::string_view animation) const {
    const auto found = animations.find(animation);
    return found == animations.end() ? std::nullopt : std::optional(found->second);
}

// A sheet that exists but has no "Sheet_Sprites_Info" is treated and reported like an unknown one.
// A sheet whose sprite list is empty still gives a table, with no frames.
std::optional<SheetFrameTable> SHSceneNode::frameTableForSheetNamed(std::string_view sheet) const {
    const std::optional<LHDictionary> info = infoForSheetNamed(sheet);
    const std::optional<LHDictionary> sprites = info ? info->dictForKey("Sheet_Sprites_Info") : std::nullopt;
    if (!sprites) {
        lh_print(fmt::format("Could not find sheet named {}", sheet));
        return std::nullopt;
    }
    SheetFrameTable table{.contentSize = info->sizeForKey("NpotSize")};
    for (const auto& [name, entry] : sprites->objects()) {
        const std::optional<LHDictionary> sprite = entry.dictValue();
        const std::optional<LHDictionary> texture = sprite ? sprite->dictForKey("TextureProperties") : std::nullopt;
        // A skipped sprite takes no place in the table, so the frames after it move up. Of three
        // sprites where the second has no "TextureProperties", the third becomes the second frame.
        if (!texture) continue;
        const LHRect frame = texture->rectForKey("Frame");
        // The frame is named by the "Name" inside the texture properties, not by the key the
        // sprite is listed under.
        table.frames.push_back({Rect::at(frame.origin, frame.size), texture->stringForKey("Name")});
    }
    return table;
}

void SHSceneNode::removeSelf() {
    sheets.clear();
    animations.clear();
}

// The reader.

SHDocumentLoader& SHDocumentLoader::sharedInstance() {
    return engine().service<SHDocumentLoader>();
}

// The answer is remembered per images folder and name, so changing the folder leads to a new
// search instead of an old path. A name that was found nowhere is remembered too, and a file that
// appears later is not noticed until clearInfo.
std::string SHDocumentLoader::resolvedPath(std::string_view document) {
    const std::string& folder = levelHelperSettings().imagesSubfolder;
    const std::string key = folder + KEY_SEPARATOR + std::string(document);
    if (const auto known = paths_.find(key); known != paths_.end()) return known->second;

    // With the folder "img" and the document "ui/a.plist", the candidates are "img/ui/a.plist",
    // the capture path of "a.plist", and "ui/a.plist". The capture path gets the bare file name.
    // Without a folder, the name itself is the only candidate.
    std::vector<std::string> candidates;
    if (!folder.empty()) {
        candidates.push_back(folder + "/" + std::string(document));
        const size_t slash = document.rfind('/');
        candidates.push_back(lh_capturePath(slash == std::string_view::npos ? document : document.substr(slash + 1)));
    }
    candidates.emplace_back(document);
    // Stays in force when no candidate exists, so the caller still gets a path to try and to use
    // as a key.
    std::string path = candidates.front();
    for (const std::string& candidate : candidates) {
        if (assets().exists(candidate)) {
            path = candidate;
            break;
        }
    }
    return paths_.emplace(key, std::move(path)).first->second;
}

// The reference points into the map. Adding further documents leaves it valid, but clearInfo ends
// it.
const SHSceneNode& SHDocumentLoader::sceneNodeForSHDocument(std::string_view document) {
    const std::string path = resolvedPath(document);
    if (const auto known = scenes_.find(path); known != scenes_.end()) return known->second;
    const std::optional<LHDictionary> parsed = readPropertyList(path);
    if (!parsed) lh_print(fmt::format("LEVELHELPER ERROR: SpriteHelper Document {} was not found.", document));
    // An unreadable document is stored as an empty node, so the file is not read again, its error
    // is printed once, and later searches in it find nothing.
    return scenes_.emplace(path, parsed ? SHSceneNode(*parsed) : SHSceneNode()).first->second;
}

std::optional<LHDictionary> SHDocumentLoader::dictionaryForSpriteNamed(std::string_view sprite, std::string_view sheet,
                                                                       std::string_view document) {
    const std::string path = resolvedPath(document);
    // Testing the dictionary first keeps an unused memo, whose names are all empty, from matching.
    // The memo holds the resolved path rather than the document name, so it stops matching when
    // the name leads to another file.
    if (lastSprite_.dictionary && lastSprite_.sprite == sprite && lastSprite_.sheet == sheet &&
        lastSprite_.document == path) {
        return lastSprite_.dictionary;
    }
    std::optional<LHDictionary> found = sceneNodeForSHDocument(document).infoForSpriteNamed(sprite, sheet);
    if (!found) {
        lh_print(fmt::format("Could not find info for sprite named {} in sheet name {} in document name {}", sprite,
                             sheet, document));
        return std::nullopt;
    }
    // Reached only on success. A failed search leaves the previous memo in place and is repeated,
    // with its messages, on the next request.
    lastSprite_ = {std::string(sprite), std::string(sheet), path, found};
    return found;
}

// Shared by the sheet and animation requests. `find` is the scene node method that does the search
// and `what` only words the message. Each caller passes its own memo, so alternating between a
// sheet and an animation does not push either out.
std::optional<LHDictionary> SHDocumentLoader::lookUp(NamedMemo& memo, std::string_view name, std::string_view document,
                                                     Find find, std::string_view what) {
    const std::string path = resolvedPath(document);
    if (memo.dictionary && memo.name == name && memo.document == path) return memo.dictionary;
    std::optional<LHDictionary> found = (sceneNodeForSHDocument(document).*find)(name);
    if (!found) {
        lh_print(fmt::format("Could not find info for {} named {} in document named {}", what, name, document));
        return std::nullopt;
    }
    memo = {std::string(name), path, found};
    return found;
}

std::optional<LHDictionary> SHDocumentLoader::dictionaryForSheetNamed(std::string_view sheet,
                                                                      std::string_view document) {
    return lookUp(lastSheet_, sheet, document, &SHSceneNode::infoForSheetNamed, "sheet");
}

std::optional<LHDictionary> SHDocumentLoader::dictionaryForAnimationNamed(std::string_view animation,
                                                                          std::string_view document) {
    return lookUp(lastAnimation_, animation, document, &SHSceneNode::infoForAnimationNamed, "animation");
}

// The separator keeps the parts from running together: without it, path "a" with sheet "bc" and
// path "ab" with sheet "c" would share one key.
std::string SHDocumentLoader::frameTableKey(std::string_view sheet, std::string_view document) {
    return resolvedPath(document) + KEY_SEPARATOR + std::string(sheet);
}

std::string SHDocumentLoader::sheetKey(std::string_view sheet, std::string_view document, std::string_view image) {
    return frameTableKey(sheet, document) + KEY_SEPARATOR + std::string(image);
}

// Returns the texture store's own table, or nullptr when the sheet is unknown. Nothing is
// registered in that case, so the next request searches again.
const SheetFrameTable* SHDocumentLoader::sheetOptionsForImageNamed(std::string_view sheet, std::string_view document) {
    const SHSceneNode& node = sceneNodeForSHDocument(document);
    std::string key = frameTableKey(sheet, document);
    if (const SheetFrameTable* known = textureStore().getSheetOptions(key)) return known;
    std::optional<SheetFrameTable> table = node.frameTableForSheetNamed(sheet);
    if (!table) {
        lh_print(fmt::format("Could not find option table for sheet named {} in document named {}", sheet, document));
        return nullptr;
    }
    std::map<std::string, int, std::less<>> index;
    for (size_t i = 0; i < table->frames.size(); ++i) {
        // Frame numbers in the index start at 1, so frames[0] is registered as 1 and frames[4] as
        // 5. If two frames have the same name, the later number wins.
        index.insert_or_assign(table->frames[i].spriteName, static_cast<int>(i) + 1);
    }
    textureStore().addSheetOptions(key, std::move(*table), std::move(index));
    // The local table has been moved away, so the pointer has to come from the store.
    return textureStore().getSheetOptions(key);
}

// References from sceneNodeForSHDocument end here. The memos must go together with the scenes, or
// they would keep answering from documents already forgotten.
void SHDocumentLoader::clearInfo() {
    scenes_.clear();
    paths_.clear();
    lastSprite_ = {};
    lastSheet_ = {};
    lastAnimation_ = {};
}

}  // namespace dz
