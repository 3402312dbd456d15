/*
 * Tests the clip format and the player that shows it. The clip tests pack PNG frames into bytes,
 * parse them back or damage them first, and check the exact reason given for each refusal. The
 * player tests write clips to disk, put a player and a raw image on one object, step engine frames
 * and recognise the frame on screen by its flat colour. A last test holds the shipped tutorial
 * clip to limits on size, rate and length.
 */
#include "EngineFixture.h"
#include "VideoPlayerFixture.h"

#include "engine/GameObject.h"
#include "engine/RawImage.h"
#include "engine/RectTransform.h"
#include "engine/Texture.h"
#include "engine/Time.h"
#include "engine/VideoClip.h"
#include "engine/VideoPlayer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <functional>
#include <optional>
#include <string>

namespace {

using Bytes = eng::VideoClip::Bytes;

// Stores v low byte first over four bytes that must already exist; it does not grow the buffer.
// 0x7fffffff is written as ff ff ff 7f.
void Put32(Bytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
}

TEST(VideoClipTest, PackedFramesReadBackAsTheyWere) {
    VideoClipFiles files;
    const auto clip = eng::VideoClip::Parse(eng::VideoClip::Pack(8, 6, 12, files.Frames(3)));
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->width(), 8);
    EXPECT_EQ(clip->height(), 6);
    EXPECT_EQ(clip->fps(), 12);
    EXPECT_EQ(clip->frameCount(), 3);
    // 3 frames at 12 per second last 3 / 12 = 0.25 s.
    EXPECT_DOUBLE_EQ(clip->length(), 0.25);
    for (int i = 0; i < 3; ++i) {
        const auto frame = clip->Decode(i);
        ASSERT_TRUE(frame) << i;
        // (7, 5) is the last pixel of an 8 x 6 picture, so this also shows that the full width and
        // height came back.
        EXPECT_EQ(frame->At(7, 5), VideoClipFiles::FrameColour(i)) << i;
    }
    std::string error;
    // Frame numbers start at 0, so 3 is the first one past the end of a three-frame clip.
    EXPECT_FALSE(clip->Decode(3, &error));
    EXPECT_EQ(error, "no frame 3 (the clip has 3)");
}

TEST(VideoClipTest, DamagedFilesAreRefusedWithTheReason) {
    VideoClipFiles files;
    const Bytes good = eng::VideoClip::Pack(8, 6, 12, files.Frames(2));
    struct Case {
        const char* what;
        std::function<void(Bytes&)> damage;
        const char* reason;
    };
    // The edits rely on the packed layout: width at byte 6, frame rate at 10, frame count at 12,
    // then a table of 4-byte frame lengths from 16. With two frames the entries sit at 16 and 20
    // and the table ends at 24, so cutting to 18 bytes breaks off inside the first entry. A change
    // to the layout means changing these offsets too.
    const Case cases[] = {
        {"empty", [](Bytes& b) { b.clear(); }, "not a clip (no SFVC header)"},
        {"other file", [](Bytes& b) { b[0] = 0x89; }, "not a clip (no SFVC header)"},
        {"newer version", [](Bytes& b) { b[4] = 2; }, "clip version 2 (this build reads 1)"},
        {"no width", [](Bytes& b) { b[6] = b[7] = 0; }, "frame size 0 x 6 (1..4096 each)"},
        {"no frame rate", [](Bytes& b) { b[10] = b[11] = 0; }, "0 frames per second (1..120)"},
        {"no frames", [](Bytes& b) { Put32(b, 12, 0); }, "0 frames (1..100000)"},
        {"absurd frame count", [](Bytes& b) { Put32(b, 12, 0xffffffffu); }, "4294967295 frames (1..100000)"},
        {"cut in the table", [](Bytes& b) { b.resize(18); }, "cut off in its frame table"},
        {"cut in a frame", [](Bytes& b) { b.resize(b.size() - 1); }, "does not fit in the file"},
        {"frame past the end", [](Bytes& b) { Put32(b, 16, 0x7fffffffu); }, "frame 0 of 2147483647 bytes does not fit"},
        {"empty frame", [](Bytes& b) { Put32(b, 20, 0); }, "frame 1 of 0 bytes does not fit"},
        {"bytes after the frames", [](Bytes& b) { b.push_back(0); }, "1 bytes after the last frame"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case damages a fresh copy, so only one fault is present at a time and the reason
        // can be tied to it.
        Bytes bytes = good;
        c.damage(bytes);
        std::string error;
        EXPECT_FALSE(eng::VideoClip::Parse(bytes, &error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    std::string error;
    EXPECT_FALSE(eng::VideoClip::Load(files.dir / "none.sfv", &error));
    EXPECT_EQ(error, "cannot open the file");
    EXPECT_FALSE(eng::VideoClip::Load(files.dir, &error)) << "a folder where the clip should be";
    EXPECT_EQ(error, "not a file");
}

TEST(VideoClipTest, AFrameThatIsNoPictureOrOfAnotherSizeFailsWhenDecoded) {
    VideoClipFiles files;
    const Bytes odd = files.Png(plat::Image(4, 4, VideoClipFiles::FrameColour(0)));
    // Parsing checks only that the frames fit the file, so a clip with bad pictures still parses.
    // The faults surface frame by frame in Decode, and frame 0 stays usable.
    const auto clip = eng::VideoClip::Parse(eng::VideoClip::Pack(8, 6, 10, {files.Frames(1)[0], Bytes{1, 2, 3}, odd}));
    ASSERT_TRUE(clip) << "the file itself is whole";
    std::string error;
    EXPECT_TRUE(clip->Decode(0, &error));
    EXPECT_FALSE(clip->Decode(1, &error));
    EXPECT_NE(error.find("frame 1 does not decode"), std::string::npos) << error;
    EXPECT_FALSE(clip->Decode(2, &error));
    EXPECT_EQ(error, "frame 2 is 4 x 4, the clip 8 x 6");
}

TEST(VideoClipTest, AFrameClaimingAHugePictureIsRefusedByItsHeaderBeforeDecoding) {
    VideoClipFiles files;
    // A few hundred bytes whose PNG header claims 16000 x 16000: a gigabyte of pixels, within
    // what the decoder itself accepts.
    Bytes huge = files.Frames(1)[0];
    // A PNG has its width at byte 16 and its height at byte 20, both high byte first: 00 00 3e 80
    // is 0x3e80 = 16000.
    for (const std::size_t at : {std::size_t{16}, std::size_t{20}}) {
        huge[at] = 0;
        huge[at + 1] = 0;
        huge[at + 2] = 0x3e;
        huge[at + 3] = 0x80;
    }
    const auto clip = eng::VideoClip::Parse(eng::VideoClip::Pack(8, 6, 10, {huge}));
    ASSERT_TRUE(clip);
    std::string error;
    EXPECT_FALSE(clip->Decode(0, &error));
    EXPECT_EQ(error, "frame 0 is 16000 x 16000, the clip 8 x 6");
}

class VideoPlayerTest : public EngineTest {
public:
    // Each call creates a new screen object and points image at it, so Shown() reads the screen
    // made last. passes is shared by all players of a test.
    eng::VideoPlayer* MakePlayer(const std::filesystem::path& file, bool loop = true) {
        eng::GameObject* go = eng::RectTransform::Create("Screen")->gameObject();
        image = go->AddComponent<eng::RawImage>();
        eng::VideoPlayer* player = go->AddComponent<eng::VideoPlayer>();
        player->url = file.string();
        player->isLooping = loop;
        player->loopPointReached.AddListener([this] { ++passes; });
        return player;
    }
    // Turns seconds into steps of 1/120 s. Rounding matters because a product such as 0.15 * 120
    // may land just under 18, and truncation would then lose a step.
    void Run(double seconds) { Frames(static_cast<int>(std::lround(seconds * 120.0))); }
    // The colour the screen's texture shows.
    plat::Rgba8 Shown() const { return image->texture() ? image->texture()->image().At(0, 0) : plat::Rgba8{}; }

    VideoClipFiles files;
    eng::RawImage* image = nullptr;
    int passes = 0;
};

TEST_F(VideoPlayerTest, FramesFollowScaledTimeAndLoop) {
    eng::VideoPlayer* player = MakePlayer(files.WriteClip("four.sfv", 4, 10));  // 0.4 s
    ASSERT_TRUE(player->Play());
    EXPECT_EQ(player->frame(), 0);
    EXPECT_EQ(Shown(), VideoClipFiles::FrameColour(0)) << "the first frame is up at once";

    struct Step {
        double run;
        int frame;
        int passes;
    };
    // The runs add up: 0.15 s is in frame 1 and 0.35 s in frame 3. 0.45 s wraps to 0.05 s, frame
    // 0, after one pass, and 0.85 s wraps to 0.05 s again after the second. Stopping mid-frame
    // keeps rounding in the summed time from deciding the result.
    for (const Step s : {Step{0.15, 1, 0}, Step{0.2, 3, 0}, Step{0.1, 0, 1}, Step{0.4, 0, 2}}) {
        Run(s.run);
        EXPECT_EQ(player->frame(), s.frame) << "at " << player->time();
        EXPECT_EQ(Shown(), VideoClipFiles::FrameColour(s.frame));
        EXPECT_EQ(passes, s.passes);
    }

    eng::Time::set_timeScale(0.0f);
    Run(0.25);
    EXPECT_EQ(player->frame(), 0) << "a paused game holds the picture";
    eng::Time::set_timeScale(1.0f);
    player->Pause();
    Run(0.25);
    EXPECT_EQ(player->frame(), 0);
    EXPECT_TRUE(player->Play());
    // Neither the zero time scale nor the pause moved the clock from 0.05 s, so 0.2 s more gives
    // 0.25 s, which is frame 2.
    Run(0.2);
    EXPECT_EQ(player->frame(), 2) << "on from where it stood";
}

TEST_F(VideoPlayerTest, WithoutLoopingItStopsOnTheLastFrameAndPlaysAgainFromTheStart) {
    eng::VideoPlayer* player = MakePlayer(files.WriteClip("three.sfv", 3, 10), false);
    ASSERT_TRUE(player->Play());
    // Twice the clip's 0.3 s, so a player that wrongly looped would report more than one pass or
    // still be playing.
    Run(0.6);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(player->frame(), 2);
    EXPECT_EQ(passes, 1);
    EXPECT_TRUE(player->Play());
    EXPECT_EQ(player->frame(), 0);
    player->Stop();
    Run(0.2);
    EXPECT_EQ(player->frame(), 0);
    EXPECT_DOUBLE_EQ(player->time(), 0.0);
}

TEST_F(VideoPlayerTest, AClipThatCannotBePlayedIsLoggedOnceAndLeavesTheScreenAlone) {
    eng::VideoPlayer* missing = MakePlayer(files.dir / "none.sfv");
    EXPECT_FALSE(missing->Play());
    // The second attempt must fail as well but add no further log line; the count below depends on
    // it.
    EXPECT_FALSE(missing->Play());
    EXPECT_FALSE(missing->isPlaying());
    EXPECT_EQ(image->texture(), nullptr);
    int lines = 0;
    for (const std::string& l : logged) lines += l.find("none.sfv") != std::string::npos;
    EXPECT_EQ(lines, 1);
    EXPECT_TRUE(LogContains("cannot open the file"));

    // A clip whose second frame is broken shows the first, then stops there.
    const auto file = files.Write("broken.sfv", eng::VideoClip::Pack(8, 6, 10, {files.Frames(1)[0], Bytes{1, 2, 3}}));
    eng::VideoPlayer* broken = MakePlayer(file);
    ASSERT_TRUE(broken->Play());
    // Frame 1 is due after 0.1 s. When it fails to decode the player stops, and both its frame
    // number and the texture stay at frame 0.
    Run(0.2);
    EXPECT_FALSE(broken->isPlaying());
    EXPECT_EQ(broken->frame(), 0);
    EXPECT_EQ(Shown(), VideoClipFiles::FrameColour(0));
    EXPECT_TRUE(LogContains("frame 1 does not decode"));
}

}  // namespace

namespace {

// The clip the build draws for the tutorial: a few seconds that loop, small enough to ship, and
// moving in every frame.
TEST(ShippedTutorialClipTest, ItIsAWholeSmallMovingLoop) {
    std::string error;
    const auto clip = eng::VideoClip::Load(std::filesystem::path(SLIME_RESOURCE_DIR) / "Tutorial.sfv", &error);
    ASSERT_TRUE(clip) << error;
    EXPECT_LE(clip->byteSize(), 2u * 1024 * 1024);
    EXPECT_GE(clip->fps(), 15);
    EXPECT_LE(clip->fps(), 24);
    EXPECT_GE(clip->length(), 3.0);
    EXPECT_LE(clip->length(), 8.0);
    std::optional<plat::Image> last;
    for (int i = 0; i < clip->frameCount(); ++i) {
        auto frame = clip->Decode(i, &error);
        ASSERT_TRUE(frame) << error;
        if (last) {
            // Comparing last over the length of frame is in bounds because Decode refuses a
            // picture whose size differs from the clip's. The first frame has nothing to be
            // compared with.
            EXPECT_FALSE(std::equal(frame->data(), frame->data() + frame->byteSize(), last->data())) << "frame " << i;
        }
        last = std::move(frame);
    }
}

}  // namespace
