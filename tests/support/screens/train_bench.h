#pragma once

#include <functional>
#include <string>
#include <vector>

#include "bricks/storage/gallery_list.h"
#include "bricks/storage/saved_vehicle.h"
#include "engine/dialogs/alert.h"
#include "engine/display/rect_shape.h"
#include "engine/engine.h"
#include "engine/render/texture_cache.h"
#include "foundation/storage/file_util.h"
#include "screens/create_train/train_manager.h"
#include "ui/layout/layout_node.h"

namespace dz {

/// A train manager on the stage, over a row of four slots that stand on a ground, with carriages of plain rectangles
/// that are dropped as a picker drops them.
class TrainBench {
public:
    static constexpr Vec2 SLOT_SIZE{420, 300};
    static constexpr double GROUND_TOP = 1300;
    static constexpr Vec2 CARRIAGE{400, 260};
    /// The body lies this far inside the whole picture, left and right.
    static constexpr double OVERHANG = 20;

    explicit TrainBench(std::function<void(bool)> setCanGoToNextStep = {}) {
        auto& slots = stage().add<LayoutNode>("slots");
        for (const double x : {500, 1000, 1500, 2000}) slots.add<RectShape>(SLOT_SIZE).setPosition({x, 1100});
        auto& ground = stage().add<RectShape>(Vec2{3000, 200});
        ground.setPosition({1366, GROUND_TOP + 100});
        manager = stage().add<TrainManager>(TrainManager::Options{.dropZone = {0, 700, 2732, 1400},
                                                                  .setCanGoToNextStep = std::move(setCanGoToNextStep)});
        manager->buildSlots(slots, ground);
    }

    /// Copies of the baked runabout in the gallery, under these names.
    static void fillGallery(const std::vector<std::string>& names) {
        GalleryList list;
        for (const std::string& name : names) {
            file_util::makeDirP(vehicleFolder(name));
            for (const std::string file : {"data.json", "thumb.png", "body.png", "record.json"}) {
                file_util::copy("assets/vehicles/runabout/" + file, Directory::Resource, vehicleFolder(name) + file,
                                Directory::Documents);
            }
            list.entries.push_back({.name = name});
        }
        require(list.save(), "cannot fill the gallery");
    }

    /// A carriage of that saved vehicle, let go over the slot.
    TrainCarriage& drop(const std::string& name, int slot, Vec2 size = CARRIAGE) const {
        auto& carriage = stage().add<TrainCarriage>();
        carriage.add<RectShape>(size);
        return place(carriage, name, slot, size);
    }
    /// The same, showing the vehicle's thumbnail as the picker's carriages do.
    TrainCarriage& dropShowingThumbnail(const std::string& name, int slot) const {
        auto& carriage = stage().add<TrainCarriage>();
        const auto& picture =
            carriage.add<RectShape>(textures().require(vehicleFolder(name) + "thumb.png", Directory::Documents));
        return place(carriage, name, slot, picture.size());
    }

    /// Drags a placed carriage over another slot and lets it go.
    void move(TrainCarriage& carriage, int slot) const {
        carriage.setPosition(carriage.parent()->contentToLocal(manager->slots().at(slot - 1).center()));
        manager->addCarraige(carriage);
        engine().advance(200ms);
    }

    std::vector<std::string> row() const {
        std::vector<std::string> names;
        for (const auto& slot : manager->slots()) names.push_back(slot.target ? slot.target->name : "");
        return names;
    }

    /// Runs one save to its end, answering the alert of a failure: the name saved under, or empty after a failure.
    /// `failures` counts the calls of the failure callback.
    std::string save(int* failures = nullptr) const {
        std::string saved;
        manager->save([&](const std::string& name) { saved = name; },
                      [failures] {
                          if (failures) ++*failures;
                      });
        engine().advance(200ms);
        if (Alert* alert = Alert::topmost()) {
            alert->answer(0);
            engine().advance(50ms);
        }
        return saved;
    }

    Handle<TrainManager> manager;

private:
    TrainCarriage& place(TrainCarriage& carriage, const std::string& name, int slot, Vec2 size) const {
        carriage.name = name;
        carriage.isFromDocument = true;
        carriage.createBounds(CarriageBoundsInfo{.thumb = Rect::around({}, size),
                                                 .body = Rect::around({0, -30}, size - Vec2{2 * OVERHANG, 60})},
                              TrainManager::CARRIAGE_DEFAULT_SCALE);
        carriage.setScale(TrainManager::CARRIAGE_DEFAULT_SCALE);
        carriage.initScale = TrainManager::CARRIAGE_DEFAULT_SCALE;
        carriage.setPosition(manager->slots().at(slot - 1).center());
        manager->addCarraige(carriage);
        engine().advance(200ms);
        return carriage;
    }
};

}  // namespace dz
