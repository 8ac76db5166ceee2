/*
 * Lets tests parse or show skeletons from JSON text instead of asset files. readSkeleton() gives
 * the bare data, while show() registers the text as an asset under a made-up path and then builds
 * a view from that path, with one fixed picture for every part.
 */
#pragma once

#include "foundation/json/json_reader.h"
#include "foundation/storage/assets_manager.h"
#include "skeleton/reading/skeleton_json.h"
#include "skeleton/view/skeleton_ext.h"
#include "skeleton/view/spine_animation.h"
#include "support/engine/engine_test.h"

namespace dz {

inline std::shared_ptr<SkeletonData> readSkeleton(std::string_view json, double scale = 1) {
    SkeletonJson reader;
    reader.scale = scale;
    return reader.readSkeletonData(JsonReader::parse(json, "inline.json"));
}

/// Shows skeletons that a test writes. They need no pictures: every part is the same square of PART_SIZE.
class SkeletonTest : public EngineTest {
protected:
    static constexpr double PART_SIZE = 56;

    template <class Base = SpineAnimation>
    Base& show(std::string json, SpineOptions options = {}) {
        struct WithOnePicture : Base {
            using Base::Base;
            std::string imageLoader(std::string_view) const override {
                return "assets/spine/shape2/coin/images/star.png";
            }
        };
        // The counter gives each call its own path, test1, test2 and so on, so a second skeleton
        // does not replace the text of the first.
        const std::string file = fmt::format("test{}/export/skeleton.json", ++shown_);
        assets().substitute(file, std::move(json));
        return stage().add<WithOnePicture>(file, std::move(options));
    }

private:
    int shown_ = 0;
};

}  // namespace dz
