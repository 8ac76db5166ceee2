#pragma once

#include <functional>

#include "skeleton/data/custom_data.h"
#include "skeleton/data/skin.h"

namespace dz {

class JsonReader;
class Skeleton;
class Slot;

/// The decoded settings of one skeleton and of each of its slots. It must not outlive the skeleton.
class SkeletonCustomData {
public:
    /// From the skeleton's own slot names and `config`.
    explicit SkeletonCustomData(Skeleton& skeleton);
    /// From those of a companion file. A slot takes the settings of the first slot there whose attachment has the name
    /// of its own, and without one, those of its own name.
    SkeletonCustomData(Skeleton& skeleton, const JsonReader& psdJson);

    const CustomData& of(const Slot& slot) const;
    /// Of the first slot that shows this very attachment; null when none does.
    const CustomData* getTargetCustomData(const Attachment& attachment) const;
    /// In the order of the slots.
    const std::vector<CustomData>& getAllCustomedData() const { return records_; }
    void customDataForEach(const std::function<void(const CustomData&, Slot&)>& visit) const;
    const CustomData& getRootConfig() const { return rootConfig_; }

    /// Makes the slot show a copy of its attachment, so that it gets a new part.
    void refreshAttachment(std::string_view slotName);
    /// For this skeleton alone, replaces the slot's region by a copy that has another name, and so another picture, and
    /// is moved by the way from one point of the skeleton to another.
    void newCustomedSkin(std::string_view slotName, const std::string& newName, Vec2 fromPoint, Vec2 toPoint);

private:
    Skeleton& skeleton_;
    std::vector<CustomData> records_;
    CustomData rootConfig_;
    std::optional<Skin> customedSkin_;
};

}  // namespace dz
