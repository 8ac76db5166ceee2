#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/group.h"
#include "level/plist/level_helper_loader.h"
#include "level/scene_loader.h"

namespace dz {

/// The loaders of the level-based palettes of one editor scene, removed with it.
using PaletteLoaders = std::vector<std::unique_ptr<LevelHelperLoader>>;

/// A palette laid out as property-list levels in the blocks folder, one page of cards showing at a time.
struct LevelPalette {
    /// Holds the pages, centred on its parent's origin and scaled.
    Handle<Group> layer;
    /// Every card of every page.
    ObjectList items;
    /// By name: a colour, or a page number from 1.
    std::vector<Handle<Group>> pages;

    /// Shows only the page of that name; an unknown one changes nothing.
    void setVisible(std::string_view page) const;
    Group* page(std::string_view name) const;
};

/// The level "layout<n>": its sprites are the cards.
LevelPalette loadBlocksLayout(PaletteLoaders& loaders, Group& parent, int n, double scale = 1);
/// The white blocks of "layout1", and a page of the same cards for every other colour; it starts on yellow.
LevelPalette loadAllBlocks(PaletteLoaders& loaders, Group& parent, double scale = 1);
/// The wheels of "layout2_1" to "layout2_3", a page each; it starts on the first.
LevelPalette loadAllWheels(PaletteLoaders& loaders, Group& parent, double scale = 1);

/// The brick layout "layout<n>" as it stands in its file, without bodies, its layer inserted into `parent`. Throws,
/// naming the file, when there is no such layout.
std::unique_ptr<LevelHelperLoader> loadBricksLayout(Group& parent, int n);

}  // namespace dz
