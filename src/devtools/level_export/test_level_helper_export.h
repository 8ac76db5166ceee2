#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "devtools/base.h"
#include "engine/core/vec2.h"
#include "foundation/json/json.h"
#include "level/level_object.h"

namespace dz {

class DisplayObject;
class LHBezierTrack;
class LHDictionary;
class LHLayer;
class LHSprite;
class LevelHelperLoader;

/// The entries of the custom information whose text is not empty.
Json filteredCustomInfo(const CustomInfo& info);

/// What the export page hangs on the nodes of the levels it builds.
struct LevelExportFields {
    /// On a level's main layer: the joint records of that level.
    std::optional<Json> jointsData;
    /// On the main layer of an inserted sub-level or piece: the name of the level inserted.
    std::string insertedSceneName;
    /// On an inserted sub-level or piece: the filtered custom information of the placeholder it replaced.
    std::optional<Json> customInfo;
    /// On the sprites of an inserted sub-level or piece: how far they were moved to centre it.
    std::optional<Vec2> exportOffset;
};

/// The property-list level set as the level project wants it: each level is built whole, with its sub-levels, start
/// piece and end piece, and written as a level export into "levels_export" of the documents, beside copies of the
/// roads' and grounds' textures. All is done as the page opens; the levels then lie on top of each other in one
/// group that a drag anywhere pans. A level that cannot be built or saved gets a line naming it, and "ok!!!" is
/// logged only when every level was written.
class TestLevelHelperExport final : public TestBase {
public:
    /// The folder of the levels, the starts and ends, with "pieces" and "sprites" inside.
    static constexpr const char* LEVEL_FOLDER = "assets/levels/import_brinoth";
    static constexpr const char* EXPORT_FOLDER = "levels_export";
    /// The level project's folder: inside the export folder, and after the root of its resource paths.
    static constexpr const char* PROJECT_FOLDER = "vesu_brinoth/";
    static constexpr const char* RESOURCE_ROOT = "res://kestro/other/import/";
    static constexpr const char* ROAD_ASSETS = "assets/game_road/";

    /// "level01" to "level21".
    static std::vector<std::string> levelNames();
    /// The documents' path of a level's export, or nothing for a name that would lead out of the export folder.
    static std::optional<std::string> exportPath(std::string_view level);

    explicit TestLevelHelperExport(std::vector<std::string> levels = levelNames(), std::string folder = LEVEL_FOLDER);
    ~TestLevelHelperExport() override;

    // The records of the export.
    Json toData(LevelHelperLoader& loader);
    Json groupToData(const DisplayObject& node);
    Json spriteToData(const LHSprite& sprite);
    Json bezierTrackToData(const LHBezierTrack& track);
    std::optional<Json> pathToData(const LHSprite& sprite);
    std::optional<Json> jointsToData(const LevelHelperLoader& loader);
    std::optional<Json> jointToData(const LevelHelperLoader& loader, const LHDictionary& joint);

    /// The group in which the levels lie.
    Group* levels() const { return levels_.get(); }

    /// Copies a sprite's picture from the imported project's sources into the export folder, as the level project
    /// names it, unless the documents already hold `existing`. The picture is found by the tail of its document
    /// entry's "OriginalImage" from "res/" of its first "/src/res/", in the first of `imageSourceFolders` that has
    /// it. Answers whether it copied. The export run leaves the pictures to the level project.
    bool copySpriteImage(const LHSprite& sprite, std::string_view existing);

    /// Where the imported project's pictures lie on the developer's machine: its source folder, then a second one.
    /// Both empty unless a developer sets them.
    std::array<std::filesystem::path, 2> imageSourceFolders;

private:
    void init(const std::optional<DevPageOptions>& options) override;
    void onRemove() override;

    /// Builds, inserts and saves one level. Throws when a file of it cannot be read.
    void exportLevel(const std::string& name);
    LevelHelperLoader& load(const std::string& folder, const std::string& name);
    void insertSubLevels(const std::vector<Handle<DisplayObject>>& sprites);
    void placePiece(LHLayer& target, int index, double referenceX, int direction, const std::string& name);
    /// Renames its "kuai" batches, keeps its joints and, for a piece, drops its empty batches.
    void prepare(LevelHelperLoader& loader, bool isInserted);
    void centre(LevelHelperLoader& loader, Vec2 centre);
    Json terrainTextures(const LHBezierTrack& track, Json record);
    void copyTexture(std::string_view kind, const std::string& file) const;

    std::vector<std::string> levelNames_;
    std::string folder_;
    std::string previousRoadAssets_;
    Handle<Group> levels_;
    std::vector<std::unique_ptr<LevelHelperLoader>> loaders_;
};

}  // namespace dz
