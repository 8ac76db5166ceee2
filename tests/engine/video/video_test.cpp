#include <fstream>

#include "engine/platform/read_file.h"
#include "engine/render/texture.h"
#include "engine/video/decoding_ahead.h"
#include "engine/video/still_pictures.h"
#include "engine/video/video.h"
#include "support/engine/pixel_test.h"

extern "C" {
#include <libswscale/swscale.h>
}

namespace dz {
namespace {

constexpr const char* CLIP = "assets/videos/clip.ogv";
constexpr int CLIP_FRAMES = 72;
constexpr Millis CLIP_INTERVAL{1000.0 / 24};

/// The number that the baked clip writes into the top of each of its frames, eight squares of 128 pixels, light or
/// dark.
int codeOf(const YuvPicture& picture) {
    int code = 0;
    for (int bit = 0; bit < 8; ++bit) {
        if (picture.y(48)[64 + 128 * bit] > 160) code |= 1 << bit;
    }
    return code;
}

/// The planes in colours as the codec library's own conversion gives them.
Bitmap convertedByTheLibrary(const YuvPicture& planes) {
    const auto [width, height] = planes.size();
    SwsContext* scaler = sws_getContext(width, height, AV_PIX_FMT_NV12, width, height, AV_PIX_FMT_RGBA, SWS_BILINEAR,
                                        nullptr, nullptr, nullptr);
    Bitmap pixels(width, height);
    const std::uint8_t* const from[] = {planes.y(0), planes.uv(0)};
    const int fromStrides[] = {width, 2 * planes.chromaSize().width};
    std::uint8_t* const to[] = {reinterpret_cast<std::uint8_t*>(pixels.data())};
    const int toStrides[] = {4 * width};
    sws_scale(scaler, from, fromStrides, 0, height, to, toStrides);
    sws_freeContext(scaler);
    return pixels;
}

/// How far two pictures of one size differ: the mean over all channels of all pixels, and the share of pixels in
/// which some channel differs by more than `far`.
struct Difference {
    double mean = 0;
    double farShare = 0;
};

Difference differenceOf(const Bitmap& a, const Bitmap& b, int far) {
    double sum = 0;
    int farCount = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const Pixel p = a.at(x, y), q = b.at(x, y);
            const int channels[] = {std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)};
            sum += channels[0] + channels[1] + channels[2];
            farCount += *std::ranges::max_element(channels) > far;
        }
    }
    const double pixels = 1.0 * a.width() * a.height();
    return {sum / (3 * pixels), farCount / pixels};
}

Bitmap plain(Pixel color) {
    return Bitmap(4, 2, color);
}

class VideoTest : public PixelTest {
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

    static Pixel shownBy(const StreamTexture& texture) { return texture.bitmap().at(0, 0); }

    static constexpr Pixel RED_{255, 0, 0, 255}, GREEN_{0, 255, 0, 255}, BLUE_{0, 0, 255, 255};
    StillPictures* stills = nullptr;
};

TEST_F(VideoTest, TheClipDecodesToItsOwnFramesInOrder) {
    const auto decoder = openClip(clipBytes());
    ASSERT_TRUE(decoder);
    EXPECT_EQ(decoder->size(), (PixelSize{1024, 576}));
    EXPECT_NEAR(decoder->frameInterval().count(), CLIP_INTERVAL.count(), 1e-9);
    YuvPicture picture({1024, 576});
    for (int frame = 0; frame < CLIP_FRAMES; ++frame) {
        const auto due = decoder->decode();
        ASSERT_TRUE(due) << frame;
        EXPECT_NEAR(due->count(), (CLIP_INTERVAL * frame).count(), 1e-6);
        decoder->convert(picture);
        EXPECT_EQ(codeOf(picture), frame);
    }
    EXPECT_FALSE(decoder->decode());
    ASSERT_TRUE(decoder->rewind());
    ASSERT_TRUE(decoder->decode());
    decoder->convert(picture);
    EXPECT_EQ(codeOf(picture), 0);
}

TEST_F(VideoTest, FramesAreDrawnInTheColoursOfTheLibrarysConversion) {
    const auto decoder = openClip(clipBytes());
    const auto texture = video().newTexture(CLIP);
    ASSERT_TRUE(decoder && texture);
    const Vec2 size{1024, 576};
    auto& inPlace = scene.add<RectShape>(TextureRef(texture->texture()), size);
    // With a second picture, the planes are always turned into colours before they are drawn.
    auto& throughColors = scene.add<RectShape>(size);
    throughColors.setFill(texture->texture(), Texture::fromBitmap(Bitmap(4, 4, WHITE)));
    const auto drawn = [&](const RectShape& rect, double pixelsPerUnit) {
        return renderer().capture(rect, {Rect::at(-size / 2, size), pixelsPerUnit, {0, 0, 0, 1}}).value();
    };

    YuvPicture planes(decoder->size());
    texture->play();
    for (int frame = 0; frame < CLIP_FRAMES; ++frame) {
        ASSERT_TRUE(decoder->decode());
        decoder->convert(planes);
        if (frame % 35 != 0) continue;
        texture->advance(frame == 0 ? 0ms : 35 * CLIP_INTERVAL);
        texture->invalidate();
        const Bitmap expected = convertedByTheLibrary(planes);
        const Bitmap shown = drawn(inPlace, 1);
        ASSERT_EQ(shown.size(), expected.size());
        EXPECT_EQ(codeOf(YuvPicture::from(shown)), frame);
        // The library rounds down, which leaves its colours one or two steps darker, and takes each colour sample for
        // its four pixels where the renderer blends them, which differs at the edges of colours (measured: a mean of
        // 1.53 to 1.56 and 0.68 to 0.89 per cent of the pixels further off than 24).
        const Difference fromLibrary = differenceOf(shown, expected, 24);
        EXPECT_LT(fromLibrary.mean, 2) << frame;
        EXPECT_LT(fromLibrary.farShare, 0.015) << frame;

        // Drawn smaller than it is, the planes are taken as they are. The colours drawn first are blended once more
        // (measured: a mean of 0.09 to 0.27 and at most 0.45 per cent of the pixels further off than 24).
        for (const double pixelsPerUnit : {0.5, 0.3}) {
            const Difference apart =
                differenceOf(drawn(inPlace, pixelsPerUnit), drawn(throughColors, pixelsPerUnit), 24);
            EXPECT_LT(apart.mean, 0.5) << frame << " at " << pixelsPerUnit;
            EXPECT_LT(apart.farShare, 0.01) << frame << " at " << pixelsPerUnit;
        }
    }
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
    EXPECT_THAT(shownBy(picture), Looks(RED_));

    texture->advance(150ms);
    EXPECT_THAT(shownBy(picture), Looks(RED_)) << "not playing";
    texture->play();
    texture->advance(150ms);
    EXPECT_THAT(shownBy(picture), Looks(RED_)) << "not yet invalidated";
    const auto revision = picture.revision();
    texture->invalidate();
    EXPECT_THAT(shownBy(picture), Looks(GREEN_));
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

TEST_F(VideoTest, TheReaderReadsAheadInOrderToTheEndAndAHaltHandsBackAllItHolds) {
    DecodingAhead reading(
        std::make_unique<StillPictures>(std::vector{plain(RED_), plain(GREEN_), plain(BLUE_)}, 100ms));
    const PixelSize size{4, 2};
    for (int i = 0; i < 3; ++i) reading.give(YuvPicture(size));
    EXPECT_FALSE(reading.hasPictureToCome()) << "halted";
    for (int round = 0; round < 2; ++round) {
        reading.resume();
        DecodingAhead::Picture first = reading.take();
        EXPECT_EQ(first.due, 0ms);
        EXPECT_THAT(first.pixels.toBitmap().at(0, 0), Looks(RED_));
        DecodingAhead::Picture second = reading.take();
        EXPECT_EQ(second.due, 100ms);
        EXPECT_THAT(second.pixels.toBitmap().at(0, 0), Looks(GREEN_));
        reading.give(std::move(first.pixels));
        if (round == 1) {
            EXPECT_EQ(reading.take().due, 200ms);
            EXPECT_EQ(reading.take().due, std::nullopt);
            EXPECT_FALSE(reading.hasPictureToCome()) << "at the end";
            break;
        }
        // Whether or not the reader has got to them, the third picture and the end are handed back.
        std::vector<YuvPicture> back = reading.halt();
        EXPECT_EQ(back.size(), 2u);
        EXPECT_FALSE(reading.hasPictureToCome());
        ASSERT_TRUE(reading.decoder().rewind());
        back.push_back(second.pixels);
        for (YuvPicture& planes : back) reading.give(std::move(planes));
    }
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
    EXPECT_THAT(shownBy(*texture->texture()), Looks(RED_));

    texture->play();
    texture->advance(210ms);
    texture->invalidate();
    EXPECT_THAT(shownBy(*texture->texture()), Looks(BLUE_));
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
