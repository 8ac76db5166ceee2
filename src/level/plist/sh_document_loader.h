#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "graphics/texture_store.h"
#include "level/plist/lh_object.h"

namespace dz {

/// One parsed sprite document: its sheets and animations by name. The dictionaries are the document's own.
class SHSceneNode {
public:
    SHSceneNode() = default;
    explicit SHSceneNode(const LHDictionary& document);

    std::optional<LHDictionary> infoForSpriteNamed(std::string_view sprite, std::string_view sheet) const;
    std::optional<LHDictionary> infoForSheetNamed(std::string_view sheet) const;
    std::optional<LHDictionary> infoForAnimationNamed(std::string_view animation) const;
    /// One frame per sprite of the sheet that has "TextureProperties", and the sheet's "NpotSize".
    std::optional<SheetFrameTable> frameTableForSheetNamed(std::string_view sheet) const;
    void removeSelf();

    std::map<std::string, LHDictionary, std::less<>> sheets;
    std::map<std::string, LHDictionary, std::less<>> animations;
};

/// Reads each sprite document once per run and answers for its sprites, sheets, animations and frame tables. A
/// document is known by the path it was found at, so same-named documents in two folders stay apart. One for the app.
class SHDocumentLoader {
public:
    static SHDocumentLoader& sharedInstance();

    /// Where the document of that name is found under the images folder in force: the images folder, then the capture
    /// folder beside it, then the name itself. The first of these when it is nowhere.
    std::string resolvedPath(std::string_view document);
    /// Parsed on first request and kept, also when the file was not found.
    const SHSceneNode& sceneNodeForSHDocument(std::string_view document);

    std::optional<LHDictionary> dictionaryForSpriteNamed(std::string_view sprite, std::string_view sheet,
                                                         std::string_view document);
    std::optional<LHDictionary> dictionaryForSheetNamed(std::string_view sheet, std::string_view document);
    std::optional<LHDictionary> dictionaryForAnimationNamed(std::string_view animation, std::string_view document);
    /// Registers the table and its name-to-frame index in the texture store under `frameTableKey`.
    const SheetFrameTable* sheetOptionsForImageNamed(std::string_view sheet, std::string_view document);
    /// The texture store's key of a sheet's frame table.
    std::string frameTableKey(std::string_view sheet, std::string_view document);
    /// The texture store's key of the image sheet of a document's sheet over a picture. Documents that share a picture
    /// each cut it by their own frames.
    std::string sheetKey(std::string_view sheet, std::string_view document, std::string_view image);

    /// Forgets every document and the memos.
    void clearInfo();

private:
    struct SpriteMemo {
        std::string sprite, sheet, document;
        std::optional<LHDictionary> dictionary;
    };
    /// The last sheet or animation asked for, by name and document path.
    struct NamedMemo {
        std::string name, document;
        std::optional<LHDictionary> dictionary;
    };
    using Find = std::optional<LHDictionary> (SHSceneNode::*)(std::string_view) const;
    std::optional<LHDictionary> lookUp(NamedMemo& memo, std::string_view name, std::string_view document, Find find,
                                       std::string_view what);

    std::map<std::string, SHSceneNode, std::less<>> scenes_;
    /// From the images folder and the name to the path.
    std::map<std::string, std::string, std::less<>> paths_;
    SpriteMemo lastSprite_;
    NamedMemo lastSheet_;
    NamedMemo lastAnimation_;
};

}  // namespace dz
