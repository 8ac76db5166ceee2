/*
 * Checks that property lists survive a round trip through reader and printer, and that lookups in
 * sprite documents keep folders, documents and sheets apart. Most loader tests write a small
 * document as text, substitute it for an asset file and then ask the shared loader for a sprite, a
 * sheet or a frame table. The loader finds a document by way of the images subfolder in the shared
 * settings, so some tests set or clear that first. Frame tables also reach the texture store,
 * under the key that the loader gives for document and sheet.
 */
#include "level/plist/sh_document_loader.h"

#include <sstream>

#include "engine/render/texture_cache.h"
#include "foundation/storage/assets_manager.h"
#include "level/plist/lh_helpers.h"
#include "support/engine/engine_test.h"

namespace dz {
namespace {

using testing::HasSubstr;

// Returns what the action writes to standard output. GoogleTest allows one capture at a time, so
// the action must not start another.
template <class Action>
std::string console(Action&& action) {
    testing::internal::CaptureStdout();
    action();
    return testing::internal::GetCapturedStdout();
}

// The dictionary prints its entries without the enclosing tags. They are added here so that the
// result equals the body of a file and can be read back as a dictionary.
std::string printed(const LHDictionary& dictionary) {
    std::ostringstream out;
    out << "<dict>\n";
    dictionary.print(out);
    out << "</dict>\n";
    return out.str();
}

/// A document of one sheet, whose sprites are given as (entry name, frame name) pairs.
std::string document(const std::string& sheet, const std::vector<std::pair<std::string, std::string>>& sprites,
                     const std::string& animations = "") {
    // Names go into the text as they are, without escaping, so callers must pass none that hold
    // markup characters.
    std::string text = "<plist>\n<dict>\n<key>SHEETS_INFO</key>\n<array>\n<dict>\n<key>SheetName</key>\n<string>" +
                       sheet + "</string>\n<key>SheetImage</key>\n<string>" + sheet +
                       ".png</string>\n<key>NpotSize</key>\n<string>{64, 32}</string>\n"
                       "<key>Sheet_Sprites_Info</key>\n<dict>\n";
    int x = 0;
    for (const auto& [entry, frame] : sprites) {
        text += "<key>" + entry + "</key>\n<dict>\n<key>TextureProperties</key>\n<dict>\n<key>Frame</key>\n<string>{{" +
                std::to_string(x) + ", 0}, {16, 16}}</string>\n<key>Name</key>\n<string>" + frame +
                "</string>\n</dict>\n</dict>\n";
        // Frames lie side by side: three sprites start at x 0, 16 and 32. Four of them fill the
        // sheet's stated width of 64.
        x += 16;
    }
    // Closes the sprites, the sheet and the list of sheets, in that order. The list of animations
    // is written even when it is empty.
    return text + "</dict>\n</dict>\n</array>\n<key>SH_ANIMATIONS_LIST</key>\n<array>\n" + animations +
           "</array>\n</dict>\n</plist>\n";
}

class SHDocumentTest : public EngineTest {
protected:
    SHDocumentLoader& documents = SHDocumentLoader::sharedInstance();
};

TEST_F(SHDocumentTest, EveryBakedFileReadsBackAsItWasWritten) {
    for (const char* path : {"assets/levels/blocks/sprites/blocks.pshs", "assets/levels/sprites/sampler.pshs",
                             "assets/levels/sampler.plhs"}) {
        const std::string text = *assets().read(path);
        const std::optional<LHDictionary> read = readPropertyList(path);
        ASSERT_TRUE(read) << path;
        // The writer puts keys in the reader's order, so what it printed is what the reader prints.
        const size_t body = text.find("<dict>\n");
        // The compared part runs from the first dictionary line up to the last closing plist tag,
        // which leaves out the file's header and the plist tags themselves.
        const size_t end = text.rfind("</plist>");
        EXPECT_EQ(printed(*read), text.substr(body, end - body)) << path;
        std::istringstream again(printed(*read));
        EXPECT_EQ(LHDictionary::initWithContentOfFile(again), *read) << path;
    }
}

// Both documents share their file name and their sheet name, so only the subfolder tells them
// apart. After the switch the crate must be gone: an entry kept under the bare document name would
// still be found.
TEST_F(SHDocumentTest, SameNamedDocumentsInTwoFoldersStayApart) {
    assets().substitute("assets/levels/one/sprites/props.pshs", document("props", {{"crate", "crate"}}));
    assets().substitute("assets/levels/two/sprites/props.pshs", document("props", {{"barrel", "barrel"}}));
    LevelHelperSettings& settings = levelHelperSettings();

    settings.imagesSubfolder = "assets/levels/one/sprites";
    EXPECT_TRUE(documents.dictionaryForSpriteNamed("crate", "props", "props.pshs"));
    const SheetFrameTable* first = documents.sheetOptionsForImageNamed("props", "props.pshs");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->frames.at(0).spriteName, "crate");

    settings.imagesSubfolder = "assets/levels/two/sprites";
    EXPECT_FALSE(documents.dictionaryForSpriteNamed("crate", "props", "props.pshs"));
    EXPECT_TRUE(documents.dictionaryForSpriteNamed("barrel", "props", "props.pshs"));
    const SheetFrameTable* second = documents.sheetOptionsForImageNamed("props", "props.pshs");
    ASSERT_TRUE(second);
    EXPECT_EQ(second->frames.at(0).spriteName, "barrel");
    // Frame indices count from one, while the frames themselves are stored from zero: the only
    // frame is at(0) and has index 1.
    EXPECT_EQ(textureStore().getFrameIndex(documents.frameTableKey("props", "props.pshs"), "barrel"), 1);
}

// Joined without a separator, document "ab" with sheet "c" and document "a" with sheet "bc" would
// both give "abc". The table for the first pair is loaded first, so a shared key would return
// "one" where "two" is expected.
TEST_F(SHDocumentTest, FrameTableKeysKeepTheDocumentAndTheSheetApart) {
    assets().substitute("ab", document("c", {{"one", "one"}}));
    assets().substitute("a", document("bc", {{"two", "two"}}));
    levelHelperSettings().imagesSubfolder.clear();
    EXPECT_NE(documents.frameTableKey("c", "ab"), documents.frameTableKey("bc", "a"));
    documents.sheetOptionsForImageNamed("c", "ab");
    EXPECT_EQ(documents.sheetOptionsForImageNamed("bc", "a")->frames.at(0).spriteName, "two");
}

TEST_F(SHDocumentTest, LooksUpOnceAndSaysWhatIsMissing) {
    // Entries a and b name the same frame, so the name stands at index 1 and again at index 2. The
    // later one wins, hence the 2 expected below.
    assets().substitute("assets/levels/sprites/twins.pshs", document("s", {{"a", "same"}, {"b", "same"}, {"c", "c"}}));
    const auto sprite = documents.dictionaryForSpriteNamed("a", "s", "twins.pshs");
    ASSERT_TRUE(sprite);
    // Equal contents would not be enough here: the second lookup must hand out the very entries of
    // the first, not a document parsed anew.
    EXPECT_TRUE(documents.dictionaryForSpriteNamed("a", "s", "twins.pshs")->sharesEntriesWith(*sprite));
    // Taken as a copy, so that it can still be compared once the store has dropped its sheets.
    const SheetFrameTable table = *documents.sheetOptionsForImageNamed("s", "twins.pshs");
    EXPECT_EQ(table.contentSize, Vec2(64, 32));
    EXPECT_EQ(textureStore().getFrameIndex(documents.frameTableKey("s", "twins.pshs"), "same"), 2);

    textureStore().clearSheets();
    EXPECT_FALSE(textureStore().getSheetOptions(documents.frameTableKey("s", "twins.pshs")));
    // With the table gone from the store, the loader builds it again on request, equal to the one
    // before.
    EXPECT_EQ(*documents.sheetOptionsForImageNamed("s", "twins.pshs"), table);

    const std::string missing = console([&] {
        EXPECT_FALSE(documents.dictionaryForSpriteNamed("a", "s", "gone.pshs"));
        EXPECT_FALSE(documents.dictionaryForSpriteNamed("b", "s", "gone.pshs"));
        EXPECT_FALSE(documents.dictionaryForAnimationNamed("run", "twins.pshs"));
    });
    // The missing document is announced once, at the first lookup. The second lookup for it
    // reports only the sheet and the sprite.
    EXPECT_EQ(missing,
              "LEVELHELPER ERROR: SpriteHelper Document gone.pshs was not found.\n"
              "Could not find sheet named s\n"
              "Could not find info for sprite named a in sheet name s in document name gone.pshs\n"
              "Could not find sheet named s\n"
              "Could not find info for sprite named b in sheet name s in document name gone.pshs\n"
              "Could not find info for animation named run in document named twins.pshs\n");
}

TEST_F(SHDocumentTest, FindsADocumentInTheCaptureFolder) {
    assets().substitute("assets/levels/zcapture/shots.pshs", document("s", {{"a", "a"}}));
    EXPECT_EQ(documents.resolvedPath("shots.pshs"), "assets/levels/zcapture/shots.pshs");
    EXPECT_TRUE(documents.dictionaryForSheetNamed("s", "shots.pshs"));
}

// Clearing sheets leaves the textures in place, but clearing textures takes the sheets along,
// since a sheet is built on a texture. The sheet is added again in between so that the second
// clearing has something to drop.
TEST_F(SHDocumentTest, TheTextureStoreDropsSheetsWithItsTextures) {
    MyLHSharedInfo& store = textureStore();
    store.clearTextures();
    EXPECT_TRUE(store.sheets.empty() && store.sheetOptions.empty());
    store.addTexture("t.png", textures().require("assets/levels/sprites/props.png"));
    store.addSheet("sheet.png", ImageSheet::create(store.getTexture("t.png"), {Rect{0, 0, 4, 4}}));
    store.addSheetOptions("key", {}, {{"a", 1}});
    store.clearSheets();
    EXPECT_TRUE(store.getTexture("t.png"));
    EXPECT_FALSE(store.getSheet("sheet.png"));
    EXPECT_FALSE(store.getFrameIndex("key", "a"));
    store.addSheet("sheet.png", ImageSheet::create(store.getTexture("t.png"), {Rect{0, 0, 4, 4}}));
    store.clearTextures();
    EXPECT_FALSE(store.getTexture("t.png") || store.getSheet("sheet.png"));

    store.preloadList = {"assets/levels/sprites/props.png"};
    store.preload();
    const TextureRef kept = store.getTexture("assets/levels/sprites/props.png");
    // A second preload must keep the texture already held, which the comparison with the earlier
    // reference shows.
    store.preload();
    EXPECT_EQ(store.getTexture("assets/levels/sprites/props.png"), kept);
    store.clearPreload();
    EXPECT_FALSE(store.getTexture("assets/levels/sprites/props.png"));

    store.addDynamicLoadedSprite("LHSprite", LHDictionary(), &stage());
    EXPECT_EQ(store.getAllSprites().size(), 1u);
}

}  // namespace
}  // namespace dz
