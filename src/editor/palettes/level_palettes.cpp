/*
 * Builds palettes out of level files, with a level's main layer or a group of icons as a page
 * under one common group. The three palette builders share their steps: make the group, fill it
 * with pages while collecting the cards, then centre and scale the whole. Their loaders go into
 * the caller's list, and pages are later found and shown by name. The brick layout goes another
 * way: its loader is handed back, and its layer is neither centred nor scaled here.
 */
#include "editor/palettes/level_palettes.h"

#include <fmt/format.h>

#include "bricks/catalogue/color_list.h"
#include "bricks/views/piece_factory.h"
#include "editor/palettes/palette.h"
#include "foundation/display/world.h"
#include "level/level_object.h"
#include "level/load_level.h"
#include "level/plist/lh_layer.h"

namespace dz {
namespace {

constexpr std::string_view LEVELS = "assets/levels/blocks";
/// Its layouts are built of the blocks' own sprites.
constexpr std::string_view BRICK_LAYOUTS = "assets/levels/bricks";

/// The scene, without physics or paths, its main layer moved into `pages` as a page of that name.
LHLayer& loadPage(PaletteLoaders& loaders, Group& pages, const std::string& level, const std::string& name) {
    // Set again before each load, because `loadBricksLayout` points the same setting at another
    // folder.
    load_level::setLevelPath(LEVELS);
    // The list owns the loader through a pointer, so this reference stays good when the list
    // grows.
    LevelHelperLoader& loader = *loaders.emplace_back(load_level::loadLevel(level));
    LHLayer& layer = *loader.layer;
    pages.insert(layer);
    layer.setName(name);
    return layer;
}

LevelPalette begin(Group& parent) {
    LevelPalette palette;
    palette.layer = parent.add<Group>();
    return palette;
}

void finish(LevelPalette& palette, double scale) {
    display::centeringDisplayGroup(*palette.layer);
    palette.layer->setScale(scale);
}

void append(ObjectList& list, const ObjectList& more) {
    list.insert(list.end(), more.begin(), more.end());
}

}  // namespace

void LevelPalette::setVisible(std::string_view name) const {
    // Without this check an unknown name would hide all the pages.
    if (!page(name)) return;
    for (const Handle<Group>& each : pages) {
        if (each) each->setVisible(each->name() == name);
    }
}

Group* LevelPalette::page(std::string_view name) const {
    for (const Handle<Group>& each : pages) {
        if (each && each->name() == name) return each.get();
    }
    return nullptr;
}

LevelPalette loadBlocksLayout(PaletteLoaders& loaders, Group& parent, int n, double scale) {
    LevelPalette palette = begin(parent);
    // For n = 2 this loads "layout2" and names its page "2".
    LHLayer& layer = loadPage(loaders, *palette.layer, fmt::format("layout{}", n), std::to_string(n));
    palette.pages.emplace_back(layer);
    palette.items = layer.allSprites();
    finish(palette, scale);
    return palette;
}

LevelPalette loadAllBlocks(PaletteLoaders& loaders, Group& parent, double scale) {
    LevelPalette palette = begin(parent);
    LHLayer& white = loadPage(loaders, *palette.layer, "layout1", "white");
    palette.pages.emplace_back(white);
    // A copy, because `palette.items` grows in the loop below, which would invalidate iterators
    // into it.
    const ObjectList sprites = white.allSprites();
    palette.items = sprites;
    for (const BrickColor& color : COLOR_LIST) {
        if (color.name == "white") continue;
        auto& page = palette.layer->add<Group>();
        page.setName(std::string(color.name));
        palette.pages.emplace_back(page);
        for (const Handle<DisplayObject>& sprite : sprites) {
            const std::string& whiteName = levelObject(*sprite).lhUniqueName;
            std::string name = whiteName;
            // With "red", "x-white-y" is found at 1, and the five letters from 2 on are replaced,
            // giving "x-red-y". A name without "-white-" stays as it is.
            if (const size_t at = name.find("-white-"); at != std::string::npos) {
                name.replace(at + 1, 5, color.name);
            }
            DisplayObject* icon = createBlockIcon(page, name);
            // A card without an icon is left out, so a colour's page may hold fewer cards than the
            // white one.
            if (!icon) continue;
            icon->setPosition(sprite->position());
            icon->setScaleXY({sprite->xScale(), sprite->yScale()});
            icon->setName(name);
            // The unique name is filled in here as on the white sprites, where this function reads
            // it.
            icon->ensure<LevelObject>().lhUniqueName = name;
            icon->ensure<PaletteCard>().name = name;
            palette.items.emplace_back(icon);
        }
    }
    // This relies on the catalogue having yellow. Without such a page nothing would be hidden, and
    // the colours would lie over one another.
    palette.setVisible("yellow");
    finish(palette, scale);
    return palette;
}

LevelPalette loadAllWheels(PaletteLoaders& loaders, Group& parent, double scale) {
    LevelPalette palette = begin(parent);
    for (int id = 1; id <= 3; ++id) {
        LHLayer& page = loadPage(loaders, *palette.layer, fmt::format("layout2_{}", id), std::to_string(id));
        // Centred one by one, so that pages of different extents share a middle when they take
        // turns.
        display::centeringDisplayGroup(page);
        palette.pages.emplace_back(page);
        append(palette.items, page.allSprites());
    }
    palette.setVisible("1");
    finish(palette, scale);
    return palette;
}

std::unique_ptr<LevelHelperLoader> loadBricksLayout(Group& parent, int n) {
    // The layouts have a folder of their own, so the path of the sprites has to be given
    // separately.
    load_level::setLevelPath(BRICK_LAYOUTS, {.spritesPath = fmt::format("{}/sprites", LEVELS)});
    std::unique_ptr<LevelHelperLoader> loader =
        load_level::loadLevel(fmt::format("layout{}", n), {.offset = {0, 0}, .isPhysics = false});
    parent.insert(*loader->layer);
    return loader;
}

}  // namespace dz
