/*
 * Loads each named level, swaps its placeholder sprites for the sub-levels they name, adds a start
 * and an end piece, and saves the result as JSON in the documents. The run is driven by `init`,
 * which catches an `Error` per level so that one failure does not stop the next. `loaders_` owns
 * the loaders in load order, inserted ones after the level that took them, and is emptied from the
 * back. Sub-levels must be in place before the end piece, which is positioned by the level's right
 * edge. The road folder setting is changed for as long as the page is open.
 */
#include "devtools/level_export/test_level_helper_export.h"

#include <filesystem>

#include "config/app_config.h"
#include "config/layout.h"
#include "engine/core/error.h"
#include "engine/display/rect_shape.h"
#include "foundation/storage/data.h"
#include "foundation/storage/disk.h"
#include "foundation/storage/file_util.h"
#include "level/load_level.h"
#include "level/plist/lh_batch.h"
#include "level/plist/lh_bezier.h"
#include "level/plist/lh_bezier_track.h"
#include "level/plist/lh_custom_classes.h"
#include "level/plist/lh_layer.h"
#include "level/plist/lh_sprite.h"
#include "level/plist/sh_document_loader.h"
#include "ui/components/component.h"
#include "ui/controls/draggable.h"

namespace dz {
namespace {

constexpr Color BACKGROUND = Color::rgb(0x4d4d4d);
constexpr int LEVEL_COUNT = 21;
// Where the right edge of the start piece lies.
constexpr double START_RIGHT_EDGE = 60;
/// How far before the level's right edge the end piece begins.
constexpr double END_OVERLAP = 310;
// Only a first size: `placePiece` gives the placeholder the piece's bounds once the piece is
// loaded.
constexpr Vec2 PLACEHOLDER_SIZE{8, 8};
constexpr std::string_view ROAD_BATCH = "road";

LevelObject& fieldsOf(DisplayObject& object) {
    return object.ensure<LevelObject>();
}

// The name is kept in several places because readers differ: `prepare` looks at the batch's own
// `lhUniqueName`, while `insertSubLevels` takes the one in the `LevelObject` fields. Setting only
// one would leave them at odds.
void setName(DisplayObject& node, const std::string& name) {
    if (auto* layer = node.as<LHLayer>()) layer->lhUniqueName = name;
    if (auto* batch = node.as<LHBatch>()) batch->lhUniqueName = name;
    fieldsOf(node).lhUniqueName = name;
    node.setName(name);
}

/// Moves `layer` so that the left and bottom edges of its content meet those of `target`. The step in content space
/// becomes a local one through the layer's first sprite, or through the layer's parent when it has none.
void align(LHLayer& layer, const DisplayObject& target, const DisplayObject* firstSprite) {
    const Rect goal = target.contentBounds();
    const Rect now = layer.contentBounds();
    // A goal with left 100 and bottom 300 against a present left 40 and bottom 320 gives a step of
    // (60, -20).
    const Vec2 step{goal.xMin - now.xMin, goal.yMax - now.yMax};
    const DisplayObject& through = firstSprite ? *firstSprite : layer;
    const Group* space = through.parent();
    if (!space) return;
    // Going to content space and back expresses the step in the units of `space`. Where that space
    // is shown at half size, a step of 60 comes out as 120.
    const Vec2 origin = space->localToContent(through.position());
    layer.translate(space->contentToLocal(origin + step) - through.position());
}

// Handles can be empty and the list can hold other kinds of object, so both are passed over.
// Without any sprite the answer is null, and `align` then measures through the layer itself.
const DisplayObject* firstSprite(const LevelHelperLoader& loader) {
    for (const Handle<DisplayObject>& sprite : loader.allKestroSprites()) {
        if (sprite && sprite->as<LHSprite>()) return sprite.get();
    }
    return nullptr;
}

}  // namespace

std::vector<std::string> TestLevelHelperExport::levelNames() {
    std::vector<std::string> names;
    for (int n = 1; n <= LEVEL_COUNT; ++n) names.push_back(fmt::format("level{:02d}", n));
    return names;
}

// Accepts a name only when each of its parts is a plain one, so "a/b" gives
// "levels_export/vesu_brinoth/export/a/b.json" while "../b" gives nothing. `PROJECT_FOLDER` brings
// its own slash, hence none after it in the format.
std::optional<std::string> TestLevelHelperExport::exportPath(std::string_view level) {
    const std::filesystem::path name(level);
    // A Windows name such as "C:x" has a root name without being absolute, so both are asked.
    if (level.empty() || name.is_absolute() || name.has_root_name()) return std::nullopt;
    for (const auto& part : name) {
        // A trailing slash shows up as an empty last part: "a/" would otherwise become a file
        // called just ".json".
        if (part == ".." || part == "." || part.empty()) return std::nullopt;
    }
    return fmt::format("{}/{}export/{}.json", EXPORT_FOLDER, PROJECT_FOLDER, level);
}

TestLevelHelperExport::TestLevelHelperExport(std::vector<std::string> levels, std::string folder)
    : levelNames_(std::move(levels)), folder_(std::move(folder)) {}

// Defined here because the header only declares `LevelHelperLoader`, and destroying the
// `unique_ptr`s in `loaders_` needs the whole type.
TestLevelHelperExport::~TestLevelHelperExport() = default;

void TestLevelHelperExport::init(const std::optional<DevPageOptions>&) {
    const Layout& screen = layout();
    layer->add<RectShape>(Vec2{screen.R - screen.L, screen.B - screen.T}, BACKGROUND).setPosition(screen.center());
    levels_ = layer->add<Group>();
    levels_->setName("exported_levels");

    file_util::makeDirP(EXPORT_FOLDER);
    // Must come before the first load. `copyTexture` reads the same setting, and the old value is
    // kept for `onRemove` to put back.
    previousRoadAssets_ = std::exchange(appConfig().game.roadAssetsDir, ROAD_ASSETS);
    int written = 0;
    for (const std::string& name : levelNames_) {
        // One level can add several loaders, its own and those of sub-levels and pieces, so the
        // count from before it tells how far to unwind after a failure.
        const size_t loaded = loaders_.size();
        try {
            exportLevel(name);
            ++written;
        } catch (const Error& error) {
            log(name, error.what());
            // What the level had built goes, so that the others stand alone.
            while (loaders_.size() > loaded) {
                loaders_.back()->removeSelf();
                loaders_.pop_back();
            }
        }
    }
    component::add<Draggable>(*levels_, {.touch = layer.get()});
    // An empty list of names counts as complete too, since 0 equals 0.
    if (written == static_cast<int>(levelNames_.size())) log("ok!!!");
}

void TestLevelHelperExport::onRemove() {
    // Inserted levels lie inside those that took them, so they go first.
    while (!loaders_.empty()) {
        loaders_.back()->removeSelf();
        loaders_.pop_back();
    }
    // Every later level finds its roads where it did before.
    appConfig().game.roadAssetsDir = previousRoadAssets_;
    TestBase::onRemove();
}

// The reference returned stays good while later loads grow `loaders_`, because the vector moves
// the pointers and not the loaders. `exportLevel` relies on this when it holds its loader across
// the insertions.
LevelHelperLoader& TestLevelHelperExport::load(const std::string& folder, const std::string& name) {
    // Set anew before every load, as levels and pieces come from different folders. The sprites
    // stay under `folder_` whichever folder the level is in.
    load_level::setLevelPath(folder, {.spritesPath = folder_ + "/sprites"});
    loaders_.push_back(load_level::loadLevel(name));
    LevelHelperLoader& loader = *loaders_.back();
    for (const Handle<DisplayObject>& sprite : loader.allKestroSprites()) {
        if (sprite) fieldsOf(*sprite).loaderID = loader.sceneHandle();
    }
    return loader;
}

void TestLevelHelperExport::exportLevel(const std::string& name) {
    const std::optional<std::string> path = exportPath(name);
    // Checked before anything is loaded, so a refused name leaves nothing to unwind.
    require(path.has_value(), "the level name would lead out of {}", EXPORT_FOLDER);
    // A name may carry folders: "a/b/level01" loads "level01" from `folder_` + "/a/b". Without a
    // slash `rfind` gives `npos`, and `npos + 1` wraps to 0, which keeps the whole name.
    const std::string folder =
        name.find('/') == std::string::npos ? folder_ : fmt::format("{}/{}", folder_, name.substr(0, name.rfind('/')));
    LevelHelperLoader& loader = load(folder, name.substr(name.rfind('/') + 1));
    prepare(loader, false);
    insertSubLevels(loader.allKestroSprites());
    LHLayer& main = *loader.mainLayer();
    levels_->insert(main);
    placePiece(main, 0, START_RIGHT_EDGE, -1, "levelstart");
    // The bounds are read only now, with the sub-levels inside. A right edge at 2000 puts the left
    // edge of the end piece at 1690. The child count is taken before `placePiece` adds its
    // placeholder, so the piece goes after the children present at that moment.
    placePiece(main, main.numChildren(), main.contentBounds().xMax - END_OVERLAP, 1, "levelend");

    const std::string& file = *path;
    file_util::makeDirP(file.substr(0, file.rfind('/')));
    // A failed save throws, so `init` logs the level and takes it down like one that could not be
    // built.
    require(data().save(file, toData(loader)), "cannot save {}", file);
}

void TestLevelHelperExport::prepare(LevelHelperLoader& loader, bool isInserted) {
    for (LHBatch* batch : loader.allBatches()) {
        if (batch->lhUniqueName == "kuai") setName(*batch, std::string(ROAD_BATCH));
    }
    // The outermost level stops here, so it gets no `jointsData` on its main layer and keeps its
    // empty batches.
    if (!isInserted) return;
    loader.mainLayer()->ensure<LevelExportFields>().jointsData = jointsToData(loader);
    for (LHBatch* batch : loader.allBatches()) {
        if (batch->numChildren() == 0) batch->removeSelf();
    }
}

// Shifts curves and sprites so that `centre` becomes the origin. With a centre of (400, 300), a
// sprite at (450, 320) moves to (50, 20) and keeps (400, 300) as `exportOffset`; adding the two
// gives the old position back.
void TestLevelHelperExport::centre(LevelHelperLoader& loader, Vec2 centre) {
    for (LHBezier* bezier : loader.mainLayer()->allBeziers()) bezier->translate(-centre);
    for (const Handle<DisplayObject>& sprite : loader.allKestroSprites()) {
        if (!sprite || !sprite->as<LHSprite>()) continue;
        sprite->translate(-centre);
        sprite->ensure<LevelExportFields>().exportOffset = centre;
        fieldsOf(*sprite).loaderID = loader.sceneHandle();
    }
}

// Works down through nested levels by calling itself on the sprites of each level it inserts. A
// sprite without an insert action, or whose action has no "name", stays as it is.
void TestLevelHelperExport::insertSubLevels(const std::vector<Handle<DisplayObject>>& sprites) {
    for (const Handle<DisplayObject>& handle : sprites) {
        auto* sprite = handle ? handle->as<LHSprite>() : nullptr;
        if (!sprite) continue;
        const auto actions = parseOnLoadActions(onLoadText(levelObject(*sprite).lhUserCustomInfo));
        auto action = actions.find("level_insert");
        // "level_insert" wins when a sprite has both actions.
        if (action == actions.end()) action = actions.find("level_insert_game");
        if (action == actions.end() || !action->second.contains("name")) continue;
        const std::string piece = action->second.at("name");

        sprite->setVisible(false);
        LevelHelperLoader& sub = load(folder_ + "/pieces", piece);
        prepare(sub, true);
        LHLayer& main = *sub.mainLayer();
        centre(sub, main.contentBounds().center());
        Group& parent = *sprite->parent();
        // Taking the sprite's own index gives the sub-level the same place in the parent's order.
        parent.insert(parent.indexOf(*sprite), main);
        // Needs both in the tree: the sprite, not yet removed, gives the goal, and the layer's
        // content bounds depend on its new parent.
        align(main, *sprite, firstSprite(sub));
        // Done after the alignment, which therefore measures the sub-level with its own
        // placeholders and not with what replaces them.
        insertSubLevels(sub.allKestroSprites());

        // A reference into the sprite's fields, so everything wanted from it has to be read before
        // `removeSelf`.
        const LevelObject& replaced = levelObject(*sprite);
        setName(main, replaced.lhUniqueName);
        main.lhTag = replaced.lhTag;
        LevelExportFields& fields = main.ensure<LevelExportFields>();
        fields.customInfo = filteredCustomInfo(replaced.lhUserCustomInfo);
        fields.insertedSceneName = piece;
        sprite->removeSelf();
    }
}

// Stands a rectangle of the piece's size where the piece belongs, then aligns the piece to it as a
// sub-level is aligned to its sprite. If the load throws, the placeholder goes with the level when
// `init` unwinds.
void TestLevelHelperExport::placePiece(LHLayer& target, int index, double referenceX, int direction,
                                       const std::string& name) {
    auto& placeholder = target.add<RectShape>(PLACEHOLDER_SIZE);
    setName(placeholder, name);
    CustomInfo events = LHCustomClass::customClassInstanceWithName("Default")->properties();
    events["onLoad"] = "level_insert";

    LevelHelperLoader& piece = load(folder_, name);
    prepare(piece, true);
    LHLayer& main = *piece.mainLayer();
    const Rect bounds = main.contentBounds();
    placeholder.setSize(bounds.size());
    // `direction` picks the edge that meets `referenceX`. With a width of 200, -1 at 60 gives a
    // centre of -40 and so a right edge of 60; 1 at 1690 gives 1790 and a left edge of 1690. The
    // height is the piece's own.
    placeholder.setPosition({referenceX + direction * bounds.width() / 2, bounds.center().y});
    centre(piece, bounds.center());
    target.insert(index, main);
    align(main, placeholder, firstSprite(piece));

    setName(main, name);
    LevelExportFields& fields = main.ensure<LevelExportFields>();
    fields.customInfo = filteredCustomInfo(events);
    fields.insertedSceneName = name;
    placeholder.removeSelf();
}

bool TestLevelHelperExport::copySpriteImage(const LHSprite& sprite, std::string_view existing) {
    if (file_util::fileExists(existing, Directory::Documents)) return false;
    const std::optional<LHDictionary> entry = SHDocumentLoader::sharedInstance().dictionaryForSpriteNamed(
        sprite.shSpriteName, sprite.shSheetName, sprite.shSceneName);
    if (!entry || !entry->objectForKey("OriginalImage")) return false;
    const std::string original = entry->stringForKey("OriginalImage");
    constexpr std::string_view SOURCES = "/src/res/";
    const size_t at = original.find(SOURCES);
    if (at == std::string::npos) return false;
    // Steps over "/src/" but keeps "res/": in "proj/src/res/img/a.png" the match is at 4, and 4 +
    // 9 - 4 = 9 starts the tail "res/img/a.png".
    const std::string tail = original.substr(at + SOURCES.size() - std::string_view("res/").size());
    for (const std::filesystem::path& folder : imageSourceFolders) {
        // An empty folder joined with the tail would be read relative to the working directory.
        if (folder.empty()) continue;
        const std::filesystem::path source = folder / tail;
        const std::optional<std::string> bytes = disk::read(source);
        if (!bytes) continue;
        fmt::print("{}\n", source.string());
        std::string document = sprite.shSceneName;
        // ".pshs" is five characters long, so "cars.pshs" becomes "cars".
        if (document.ends_with(".pshs")) document.resize(document.size() - 5);
        const std::string target =
            fmt::format("{}/{}{}/{}", EXPORT_FOLDER, PROJECT_FOLDER, document, sprite.shSheetName);
        file_util::makeDirP(target);
        // The first folder with a readable picture decides: if the write fails, the next one is
        // not tried.
        return file_util::write(fmt::format("{}/{}.png", target, sprite.shSpriteName), *bytes);
    }
    return false;
}

void TestLevelHelperExport::copyTexture(std::string_view kind, const std::string& file) const {
    const std::string source = fmt::format("{}{}/{}", appConfig().game.roadAssetsDir, kind, file);
    // A texture missing from the resources is passed over without a message.
    if (!file_util::exists(source, Directory::Resource)) return;
    fmt::print("{}\n", source);
    const std::string folder = fmt::format("{}/{}{}", EXPORT_FOLDER, PROJECT_FOLDER, kind);
    file_util::makeDirP(folder);
    file_util::copyResourceImageFile(source, Directory::Resource, fmt::format("{}/{}", folder, file),
                                     Directory::Documents);
}

}  // namespace dz
