/*
 * Builds the look of a saved vehicle from its record: first the chains, then the carriages, so
 * that the chains lie behind. Each carriage is made by a `CarriageBuilder` and then scaled and
 * placed by its entry in the record. An `Error` on the way ends in `create`, which removes the
 * half-built preview and answers null.
 */
#include "vehicle/train_preview.h"

#include "foundation/log.h"
#include "foundation/storage/data.h"
#include "graphics/image.h"
#include "vehicle/building/carriage_builder.h"
#include "vehicle/engine_sound.h"
#include "vehicle/train_picture.h"

namespace dz {

TrainPreview* TrainPreview::create(Group& parent, LevelContext& ctx, TrainSource source) {
    // Attachments place themselves by points of the stage, so it is built there.
    TrainPreview& preview = stage().add<TrainPreview>(std::move(source));
    try {
        preview.build(ctx);
    } catch (const Error& error) {
        logger().error(fmt::format("cannot build the vehicle {}: {}", preview.source_.dataDir, error.what()));
        preview.removeSelf();
        return nullptr;
    }
    // Moved over only once complete, so `parent` never holds a half-built preview.
    parent.insert(preview);
    return &preview;
}

void TrainPreview::build(LevelContext& ctx) {
    if (!source_.data) {
        const std::string file = asFolder(source_.dataDir) + "data.json";
        // Kept in `source_`, so that `data` and `source` give the parsed record from here on.
        source_.data = parseTrainRecord(dz::data().loadJsonSafe(file, source_.baseDir).value_or(Json()), file);
    }
    require(source_.data && !source_.data->carriages.empty(), "its data.json is missing or damaged");
    for (const auto& chain : data().chains) createChain(chain);
    for (const auto& entry : data().carriages) createCarriage(ctx, entry);
}

void TrainPreview::createChain(const TrainRecord::Item& chain) {
    DisplayObject& picture = images().newImageRect(*this, std::string(CHAIN_PICTURES) + chain.name);
    picture.setPosition(chain.local.position * source_.scale);
    picture.setScaleXY(chain.local.scale * source_.scale);
    picture.setRotation(chain.local.rotation);
    chains_.emplace_back(picture);
}

void TrainPreview::createCarriage(LevelContext& ctx, const TrainRecord::CarriageEntry& entry) {
    CarriageBuilder builder(*this, ctx, source_, carriageFolder(entry, source_.dataDir));
    Carriage& carriage = builder.create();
    carriage.setScaleXY(entry.local.scale * source_.scale);
    // Needs the scale set just before. A builder's position of 10, an entry's scale of 0.5 and
    // position of 30, and a source scale of 2 give 10 * 1 + 30 * 2 = 70.
    carriage.setPosition(carriage.position() * carriage.scaleXY() + entry.local.position * source_.scale);
    builder.spreadOut();
    carriages_.emplace_back(carriage);
}

void TrainPreview::setTrainSoundInfo() const {
    loadEngineSound(playableEngineSound(data().sound));
}

}  // namespace dz
