#include <fstream>

#include "engine/platform/read_file.h"
#include "engine/video/still_pictures.h"
#include "engine/video/video.h"
#include "support/engine/engine_test.h"

namespace dz {
namespace {

constexpr const char* CLIP = "assets/videos/clip.ogv";
constexpr int CLIP_FRAMES = 72;
constexpr Millis CLIP_INTERVAL{1000.0 / 24};

/// The number that the baked clip writes into the top of each of its frames, eight squares of 128 pixels.
int codeOf(const Bitmap& picture) {
    int code = 0;
    for (int bit = 0; bit < 8; ++bit) {
        const Pixel pixel = picture.at(64 + 128 * bit, 48);
        if (pixel.r + pixel.g + pixel.b > 3 * 160) code |= 1 << bit;
    }
    return code;
}

Bitmap plain(Pixel color) {
    return Bitmap(4, 2, color);
}

class VideoTest : public EngineTest {
protected:
    std::shared_ptr<const std::string> clipBytes() const {
        return std::make_shared<const std::string>(readFile(engine().directories().resource / CLIP).value());
    }

    std::string writeTemporary(const std::string& name, const std::string& bytes) {
        std::ofstream(engine().directories().temporary / name, std::ios::binary) << bytes;
        return name;
    }

    /// Three pictures, 100 ms each.
    void useStills() {
        video().setOpener([this](auto) {
            auto decoder =
                std::make_unique<StillPictures>(std::vector{plain(RED_), plain(GREEN_), plain(BLUE_)}, 100ms);
            stills = decoder.get();
            return decoder;
        });
    }

    static constexpr Pixel RED_{255, 0, 0, 255}, GREEN_{0, 255, 0, 255}, BLUE_{0, 0, 255, 255};
    StillPictures* stills = nullptr;
};

TEST_F(VideoTest, TheClipDecodesToItsOwnFramesInOrder) {
    const auto decoder = openClip(clipBytes());
    ASSERT_TRUE(decoder);
    EXPECT_EQ(decoder->size(), (PixelSize{1024, 576}));
    EXPECT_NEAR(decoder->frameInterval().count(), CLIP_INTERVAL.count(), 1e-9);
    Bitmap picture(1024, 576);
    for (int frame = 0; frame < CLIP_FRAMES; ++frame) {
        const auto due = decoder->decode();
        ASSERT_TRUE(due) << frame;
        EXPECT_NEAR(due->count(), (CLIP_INTERVAL * frame).count(), 1e-6);
        decoder->convert(picture);
        EXPECT_EQ(codeOf(picture), frame);
        EXPECT_EQ(picture.at(10, 300).a, 255);
    }
    EXPECT_FALSE(decoder->decode());
    ASSERT_TRUE(decoder->rewind());
    ASSERT_TRUE(decoder->decode());
    decoder->convert(picture);
    EXPECT_EQ(codeOf(picture), 0);
}

TEST_F(VideoTest, WhatHoldsNoPictureOpensNoVideo) {
    const std::string clip = *clipBytes();
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"text", "not a video at all"},
        {"header only", clip.substr(0, 200)},
        {"a sound", readFile(engine().directories().resource / "assets/audios/camera.mp3").value()},
    };
    for (const auto& each : cases) {
        EXPECT_FALSE(video().newTexture(writeTemporary("clip.ogv", each.bytes), Directory::Temporary)) << each.name;
    }
    EXPECT_FALSE(video().newTexture("assets/videos/none.ogv"));
    EXPECT_FALSE(openClip(nullptr));
}

TEST_F(VideoTest, ACutClipPlaysWhatItHasAndEnds) {
    const std::string clip = *clipBytes();
    const auto texture =
        video().newTexture(writeTemporary("cut.ogv", clip.substr(0, clip.size() / 2)), Directory::Temporary);
    ASSERT_TRUE(texture);
    texture->play();
    int steps = 0;
    for (; texture->isActive() && steps < 1000; ++steps) texture->advance(CLIP_INTERVAL);
    // Its pages hold about a second of pictures each, and the one cut through is lost.
    EXPECT_GE(steps, 24);
    EXPECT_LT(steps, 48);
}

TEST_F(VideoTest, ATextureShowsThePictureThatIsDueOnlyOnceInvalidated) {
    useStills();
    const auto texture = video().newTexture(CLIP);
    ASSERT_TRUE(texture && stills);
    const StreamTexture& picture = *texture->texture();
    EXPECT_EQ(picture.picture().at(0, 0), RED_);

    texture->advance(150ms);
    EXPECT_EQ(picture.picture().at(0, 0), RED_) << "not playing";
    texture->play();
    texture->advance(150ms);
    EXPECT_EQ(picture.picture().at(0, 0), RED_) << "not yet invalidated";
    const auto revision = picture.revision();
    texture->invalidate();
    EXPECT_EQ(picture.picture().at(0, 0), GREEN_);
    texture->invalidate();
    EXPECT_EQ(picture.revision(), revision + 1) << "nothing new to show";

    texture->pause();
    texture->advance(1s);
    EXPECT_TRUE(texture->isActive());
    texture->play();
    texture->advance(149ms);
    EXPECT_TRUE(texture->isActive());
    texture->advance(1ms);
    EXPECT_FALSE(texture->isActive());
    EXPECT_FALSE(texture->isPlaying());
}

TEST_F(VideoTest, StopGoesBackToTheStartAndReleaseLetsGo) {
    useStills();
    const auto texture = video().newTexture(CLIP);
    texture->play();
    texture->advance(1s);
    ASSERT_FALSE(texture->isActive());
    texture->stop();
    EXPECT_TRUE(texture->isActive());
    EXPECT_EQ(texture->position(), 0ms);
    EXPECT_EQ(texture->texture()->picture().at(0, 0), RED_);

    texture->play();
    texture->advance(210ms);
    texture->invalidate();
    EXPECT_EQ(texture->texture()->picture().at(0, 0), BLUE_);
    // Each pass through the clip decodes every picture once.
    EXPECT_EQ(stills->decodedCount(), 3 + 3);

    texture->release();
    EXPECT_TRUE(texture->isReleased());
    EXPECT_FALSE(texture->isActive());
    EXPECT_FALSE(texture->texture());
    texture->play();
    texture->advance(1s);
    texture->stop();
    texture->invalidate();
    EXPECT_FALSE(texture->isPlaying());
}

}  // namespace
}  // namespace dz
