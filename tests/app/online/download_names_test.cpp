#include "app/registries/registries.h"
#include "bricks/storage/gallery_list.h"
#include "bricks/storage/saved_vehicle.h"
#include "foundation/storage/data.h"
#include "foundation/storage/file_util.h"
#include "screens/online_gallery/network_manager.h"
#include "shell/scene/my_scene.h"
#include "support/online/with_service.h"

namespace dz {
namespace {

constexpr std::uint64_t SEED = 3;

/// The online gallery's client, and the service's own beneath it, downloading one shared work: the baked runabout,
/// built freely and with a drawing of its own.
class DownloadNames : public WithService<EngineTest> {
protected:
    DownloadNames() {
        fillRegistries();
        Json document = data().loadJsonPlain("assets/vehicles/runabout/data.json", Directory::Resource).value();
        document.set("isFreeMode", true);
        service.addWork(stub::Work{
            {{"data.json", document.dump()},
             {"thumb.png", file_util::read("assets/vehicles/runabout/thumb.png", Directory::Resource).value()},
             {"custom.zip", stub::zipOf({{"drawing.png", "mine"}})}}});
    }

    /// The name that the work is listed under in the end; empty when it failed.
    std::string download(NetworkModule& client) {
        const auto path = std::make_shared<std::optional<std::string>>();
        client.requestJson(
            service.url() + "app/works/", {.id = 1, .tb = "1/thumb.png"},
            [path](const std::string& file) { *path = file; }, [path] { *path = ""; });
        runUntil([path] { return path->has_value(); });
        settle();
        constexpr std::string_view FOLDERS = "data/", DOCUMENT = "/data.json";
        if (!path->value().starts_with(FOLDERS) || !path->value().ends_with(DOCUMENT)) return "";
        return path->value().substr(FOLDERS.size(), path->value().size() - FOLDERS.size() - DOCUMENT.size());
    }

    static void emptyGallery() {
        file_util::removeDirRecursive("data");
        require(GalleryList{}.save(), "cannot empty the gallery");
    }

    static std::vector<std::string> listed() {
        std::vector<std::string> names;
        for (const GalleryEntry& entry : GalleryList::load().entries) names.push_back(entry.name);
        return names;
    }

    MyScene scene;
    NetworkManager gallery{scene};
    NetworkModule module{scene};
};

// With the random in the same state before each download, as in every seeded run, the first letters drawn are the
// same: the second download was written into the folder of the first, or listed under the name of another entry.
TEST_F(DownloadNames, ADownloadWhoseFirstDrawnNameAFolderOrAnEntryHoldsTakesAnotherAndLeavesBothAsTheyWere) {
    struct Client {
        const char* what;
        NetworkModule& client;
        /// The names that it gives, as stored documents and the service know them.
        const char* form;
    };
    for (const Client& each : {Client{"the online gallery's", gallery, "[a-zA-Z0-9]{12}"},
                               Client{"the service's", module, "free_[a-zA-Z0-9]{12}"}}) {
        SCOPED_TRACE(each.what);
        emptyGallery();
        engine().random().seed(SEED);
        const std::string first = download(each.client);
        ASSERT_THAT(first, testing::MatchesRegex(each.form));

        emptyGallery();
        ASSERT_TRUE(file_util::makeDirP(vehicleFolder(first)) &&
                    file_util::write(vehicleFolder(first) + "data.json", "another's"));
        engine().random().seed(SEED);
        const std::string besideAFolder = download(each.client);
        EXPECT_THAT(besideAFolder, testing::MatchesRegex(each.form));
        EXPECT_NE(besideAFolder, first);
        EXPECT_EQ(file_util::read(vehicleFolder(first) + "data.json"), "another's");
        EXPECT_THAT(listed(), testing::ElementsAre(besideAFolder));

        emptyGallery();
        GalleryList list;
        list.entries.push_back({.name = first});
        ASSERT_TRUE(list.save());
        engine().random().seed(SEED);
        const std::string besideAnEntry = download(each.client);
        EXPECT_THAT(besideAnEntry, testing::MatchesRegex(each.form));
        EXPECT_NE(besideAnEntry, first);
        EXPECT_FALSE(file_util::exists(vehicleFolder(first)));
        EXPECT_THAT(listed(), testing::ElementsAre(first, besideAnEntry));
    }
}

}  // namespace
}  // namespace dz
