#include <fstream>

#include "engine/display/sprite.h"
#include "engine/platform/read_file.h"
#include "engine/render/texture_cache.h"
#include "support/engine/pixel_test.h"

namespace dz {
namespace {

class TextureTest : public PixelTest {
protected:
    static void write(const std::string& bytes) {
        std::ofstream(engine().directories().documents / "picture.png", std::ios::binary) << bytes;
    }
    static TextureRef load() { return textures().load("picture.png", Directory::Documents); }
};

TEST_F(TextureTest, AFileIsSharedUntilItIsRewrittenAndWhatIsShownStays) {
    write(Bitmap(4, 4, RED).encodePng());
    const auto& image = addImage(load());
    textures().releaseUnused();
    EXPECT_EQ(load(), image.texture());

    write(Bitmap(4, 4, BLUE).encodePng());
    EXPECT_EQ(load()->bitmap().at(0, 0), BLUE);
    EXPECT_EQ(look().at(0, 0), RED);
}

TEST_F(TextureTest, ATextureThatNothingShowsIsFreedAfterAWhile) {
    write(Bitmap(4, 4, RED).encodePng());
    const std::weak_ptr<Texture> texture = load();
    wait(2s);
    EXPECT_FALSE(texture.expired());
    wait(15s);
    EXPECT_TRUE(texture.expired());
}

// GL copies a picture's pixels on the main thread when it is first drawn, and a screen being entered brings dozens at
// once: a frame hands over some megabytes of them, the rest left out until the frames after, and a picture that has
// been handed over is never left out for a new one.
TEST_F(TextureTest, PicturesAreHandedOverToGlAFewAFrame) {
    constexpr int SIDE = 512, COUNT = 24;
    engine().resize(2 * SIDE, 2 * SIDE);
    const Rect screen = engine().screen().bounds();
    const double pixel = 1 / engine().screen().pixelsPerUnit();
    const auto addPictures = [&](Group& into, std::uint8_t shade) {
        for (int i = 0; i < COUNT; ++i) {
            const TextureRef picture = painted(SIDE, SIDE, [&](int x, int y) {
                return Pixel{shade, std::uint8_t(x), std::uint8_t(y + i), 255};
            });
            auto& shape = into.add<RectShape>(picture, Vec2{SIDE, SIDE} * pixel);
            shape.setPosition(screen.topLeft() + Vec2{SIDE * (i % 2 + 0.5), SIDE * (i / 2 % 2 + 0.5)} * pixel);
        }
    };
    // How many frames put some off, and how many draws the first one put off.
    const auto drawUntilAllAreIn = [&] {
        std::vector<int> putOff;
        for (int frame = 0; frame < 10; ++frame) {
            renderer().drawFrame();
            if (renderer().uploadsPutOff() == 0) break;
            putOff.push_back(renderer().uploadsPutOff());
        }
        return putOff;
    };
    addPictures(scene, 10);
    const std::vector<int> first = drawUntilAllAreIn();
    ASSERT_GE(first.size(), 1U) << "all in one frame";
    EXPECT_LT(first.size(), 10U) << "some never handed over";
    EXPECT_LT(first[0], COUNT) << "none handed over";
    // They are all in, and stay so.
    renderer().drawFrame();
    EXPECT_EQ(renderer().uploadsPutOff(), 0);

    addPictures(stage().add<Group>(), 200);
    const std::vector<int> second = drawUntilAllAreIn();
    EXPECT_EQ(second, first) << "the pictures handed over before are put off again";
}

TEST_F(TextureTest, AMissingDamagedOrAbsurdPictureIsAnEmptyAnswer) {
    EXPECT_EQ(load(), nullptr);
    const std::string whole = quarters()->bitmap().encodePng();
    std::string flipped = whole;
    flipped[whole.size() / 2] ^= 1;
    using namespace std::string_literals;
    const std::string hugeJpeg = "\xff\xd8\xff\xc0\x00\x11\x08\xff\xff\xff\xff\x03"s;
    const std::string hollowJpeg = "\xff\xd8\xff\xc0\x00\x11\x08\x00\x10\x00\x10\x03"s;
    for (const std::string& bytes :
         {""s, "words"s, whole.substr(0, whole.size() - 20), flipped, hugeJpeg, hollowJpeg}) {
        write(bytes);
        EXPECT_EQ(load(), nullptr);
    }
}

// A JPEG is followed through its segments to its end without being decoded: one cut short or with a segment that
// runs past the end is refused, and a whole one decodes as it is.
TEST_F(TextureTest, AJpegIsCheckedWholeWithoutBeingDecoded) {
    const std::string jpeg =
        readFile(engine().directories().resolve("assets/images/scene/draw/scenery.jpg", Directory::Resource)).value();
    write(jpeg);
    const TextureRef whole = load();
    ASSERT_NE(whole, nullptr);
    EXPECT_TRUE(whole->bitmap() == Bitmap::decode(jpeg));

    std::string overlong = jpeg;
    overlong[4] = '\xff';
    for (const std::string& bytes : {jpeg.substr(0, jpeg.size() - 2), jpeg.substr(0, jpeg.size() / 2), overlong}) {
        write(bytes);
        EXPECT_EQ(load(), nullptr);
    }
}

class SpriteTest : public PixelTest {
protected:
    std::vector<int> framesAfterEach(int count, Millis time) {
        std::vector<int> frames;
        while (std::ssize(frames) < count) {
            wait(time);
            frames.push_back(sprite.frame());
        }
        return frames;
    }

    Sprite& sprite = scene.add<Sprite>(
        ImageSheet::create(quarters(), {{0, 0, 50, 50}, {50, 0, 100, 50}, {0, 50, 50, 80}}),
        std::vector<SpriteSequence>{{"twice", {0, 1, 2}, 300ms, 2}, {"swing", {2, 1, 0}, 300ms, 0, true}});
};

TEST_F(SpriteTest, PlaysItsPassesAndStopsOnTheLastFrame) {
    std::vector<SpriteEvent> events;
    sprite.onSprite.connect(owner, [&](SpriteEvent event) { events.push_back(event); });
    sprite.play();
    EXPECT_THAT(framesAfterEach(7, 100ms), testing::ElementsAre(1, 2, 0, 1, 2, 2, 2));
    using enum SpriteEvent;
    EXPECT_THAT(events, testing::ElementsAre(Began, Next, Next, Loop, Next, Next, Ended));
    EXPECT_FALSE(sprite.isPlaying());
    EXPECT_EQ(sprite.size(), (Vec2{50, 30}));
    EXPECT_EQ(look().at(0, 0), BLUE);

    sprite.play();
    EXPECT_EQ(sprite.frame(), 0);
}

TEST_F(SpriteTest, BouncesAtItsTimeScale) {
    sprite.setSequence("swing");
    sprite.setTimeScale(2);
    sprite.play();
    EXPECT_THAT(framesAfterEach(5, 50ms), testing::ElementsAre(1, 2, 1, 0, 1));
}

}  // namespace
}  // namespace dz
