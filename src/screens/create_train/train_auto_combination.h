#pragma once

#include <optional>

#include "screens/create_train/train_manager.h"
#include "vehicle/train_record.h"

namespace dz {

/// Couples trains without a child: ready-made ones, or at random, from the course models as engines and the built-in
/// carriages. It lays them out on slots of its own and is never shown; its parent owns it.
class TrainAutoCombination final : public TrainManager {
public:
    enum class Mode { AllRandom = 1, CarriageSyncRandom = 2 };

    /// A train of `debug`, with the list it was made of.
    struct DebugTrain {
        std::vector<std::string> debugInfo;
        TrainRecord record;
    };

    TrainAutoCombination();

    /// Three carriages behind an engine: each drawn on its own, or one carriage three times; the mode is drawn too
    /// unless it is given.
    TrainRecord random(std::optional<Mode> mode = {});
    /// The ready-made train of that number, from 1; any other, or none, gives a random one of them.
    TrainRecord loadPrefab(std::optional<double> id);
    /// A train of two for every carriage and every engine, to look them over.
    std::vector<DebugTrain> debug();
    /// The chain's picture, then the carriages from the back, and last the engine.
    TrainRecord createTrainData(const std::vector<std::string>& list);
    void clearAllCarriages();
    void createCarriage(const std::string& name, int slot, bool fromDocuments, bool isHead);

    void setCanGoToNextStep(bool) override {}

protected:
    void onCreate() override;
    /// At once: the document is made right afterwards.
    void moveCarriage(TrainCarriage& carriage, Vec2 position, double scale) override;
    DisplayObject& onCreateChain(const std::string& path) override;
    void updateBoundsView(const Slot&) override {}
};

}  // namespace dz
