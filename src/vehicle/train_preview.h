#pragma once

#include <vector>

#include "vehicle/carriage.h"
#include "vehicle/train_source.h"

namespace dz {

class LevelContext;

/// The look of a saved vehicle or train, without physics. Its parent owns it. Back to front it holds the chains, then
/// for each carriage: machine, carriage, behind overlay, wheels, front overlay.
class TrainPreview : public Node {
public:
    /// Adds one to `parent`. Null, with a line in the log, when the files are missing or damaged.
    static TrainPreview* create(Group& parent, LevelContext& ctx, TrainSource source);

    /// Use `create`.
    explicit TrainPreview(TrainSource source) : source_(std::move(source)) {}

    /// Enough to build the same again.
    const TrainSource& source() const { return source_; }
    const TrainRecord& data() const { return *source_.data; }
    /// The head first.
    const std::vector<Handle<Carriage>>& carriages() const { return carriages_; }
    const std::vector<Handle<DisplayObject>>& chains() const { return chains_; }

    /// Points the sound "car_run" at this vehicle's engine, and loads it.
    void setTrainSoundInfo() const;

private:
    void build(LevelContext& ctx);
    void createChain(const TrainRecord::Item& chain);
    void createCarriage(LevelContext& ctx, const TrainRecord::CarriageEntry& entry);

    TrainSource source_;
    std::vector<Handle<Carriage>> carriages_;
    std::vector<Handle<DisplayObject>> chains_;
};

}  // namespace dz
