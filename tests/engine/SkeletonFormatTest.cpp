/*
 * Feeds JSON text to the skeleton and atlas parsers and checks both what they read and what they
 * refuse. Good input comes from the fixture files, and the numbers read from it are compared one
 * by one. Bad input is built in place, mostly by splicing one fault into a text that is otherwise
 * complete. Both parsers report the same way: a result that tests true on success, or an empty one
 * with the reason in the error string.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/skeleton/SkeletonParser.h"
#include "engine/skeleton/TextureAtlasParser.h"

using namespace engine;

namespace {

// Returns the whole file as text. A file that cannot be opened gives an empty string, which the
// parsers refuse, so a missing fixture shows up as a failed parse in the test that asked for it.
std::string fixtureText(const std::string& name) {
    std::ifstream in(std::string(BRINEHOOK_FIXTURE_DIR) + "/skeleton/animations/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A minimal armature with a hole in it: cases splice their fault into BODY.
std::string skeletonWith(const std::string& armatureBody) {
    // The body lands inside the armature object right after the comma that follows its name, so it
    // must hold at least one member and bring no comma of its own at either end. The closing "}]}"
    // ends the armature, the list and the file.
    return R"({"format": "brinehook-skeleton", "version": 1, "armatures": [{"name": "A", )" +
           armatureBody + "}]}";
}

TEST(SkeletonFormat, ReadsBonesSlotsAndAnimationsOfTheFixture) {
    std::string error;
    // Scale 2 makes it visible which values are lengths: positions and translate keys double,
    // while angles, scale factors and times stay as they are in the file.
    auto data = parseSkeletonData(fixtureText("Tester_ske.json"), 2.0f, error);
    ASSERT_TRUE(data) << error;
    EXPECT_EQ(data->name, "Tester");
    ASSERT_EQ(data->armatures.size(), 2u);
    const ArmatureData* tester = data->findArmature("Tester");
    ASSERT_TRUE(tester);
    EXPECT_FALSE(data->findArmature("tester"));  // names are exact

    ASSERT_EQ(tester->bones.size(), 3u);
    // A parent is an index into the same bones list. Parents have to come before their children,
    // as the "parent listed later" case below shows, so one pass from front to back meets each
    // parent first.
    EXPECT_EQ(tester->bones[2].parent, 1);
    EXPECT_FLOAT_EQ(tester->bones[1].rest.x, 20.0f);         // 10 at scale 2
    EXPECT_FLOAT_EQ(tester->bones[2].rest.rotation, 90.0f);  // angles do not scale

    // Draw order follows z, whatever the order in the file.
    ASSERT_EQ(tester->drawOrder.size(), 4u);
    // drawOrder holds indexes into slots, not slots, and the slots themselves keep their own
    // positions: "ghost" is drawn last here and is still slots[3].
    EXPECT_EQ(tester->slots[static_cast<std::size_t>(tester->drawOrder[0])].name, "body");
    EXPECT_EQ(tester->slots[static_cast<std::size_t>(tester->drawOrder[1])].name, "arm");
    EXPECT_EQ(tester->slots[static_cast<std::size_t>(tester->drawOrder[2])].name, "hand");
    EXPECT_EQ(tester->slots[static_cast<std::size_t>(tester->drawOrder[3])].name, "ghost");
    EXPECT_EQ(tester->slots[3].restPicture, -1);  // "picture": "" shows nothing at rest
    EXPECT_FLOAT_EQ(tester->slots[2].opacity, 128.0f);

    const AnimationData* wave = tester->findAnimation("wave");
    ASSERT_TRUE(wave);
    EXPECT_FLOAT_EQ(wave->duration, 0.5f);
    EXPECT_EQ(wave->playTimes, 1);
    // -1 stands for endless play. A count of 0 is refused in the file, see "zero play times"
    // below.
    EXPECT_EQ(tester->findAnimation("swing")->playTimes, -1);
    EXPECT_EQ(tester->findAnimation("tracks")->playTimes, 1);  // missing means once
    const AnimationData* tracks = tester->findAnimation("tracks");
    EXPECT_FLOAT_EQ(tracks->bones[0].translate[1].y, 40.0f);  // 20 at scale 2
    EXPECT_FLOAT_EQ(tracks->bones[0].scale[1].y, 3.0f);       // scale factors do not
    EXPECT_EQ(tracks->bones[0].scale[0].ease.kind, EaseKind::QuadIn);
    // A picture key can also hide the slot: -1 means no picture, the same value as an empty rest
    // picture.
    EXPECT_EQ(tracks->slots[1].picture[1].picture, -1);
}

TEST(SkeletonFormat, ReadsTheAtlasWithTrimmedPictures) {
    std::string error;
    // The second argument is the folder put in front of the image name found in the file, which
    // gives "animations/Tester_tex.png" below.
    auto atlas = parseTextureAtlasData(fixtureText("Tester_tex.json"), "animations", error);
    ASSERT_TRUE(atlas) << error;
    EXPECT_EQ(atlas->imagePath, "animations/Tester_tex.png");
    EXPECT_FLOAT_EQ(atlas->width, 64.0f);
    const AtlasPicture* star = atlas->findPicture("star");
    ASSERT_TRUE(star);
    // The region is what is left of the picture after trimming, and the frame is its size before
    // that. Of the 14 across, 2 are cut before the region and 14 - 2 - 10 = 2 after it; of the 16
    // down, 1 before and 16 - 1 - 12 = 3 after.
    EXPECT_EQ(star->region, Rect(0, 16, 10, 12));
    EXPECT_EQ(star->frameOffset, Vec2(2, 1));
    EXPECT_EQ(star->frameSize, Size(14, 16));
    EXPECT_EQ(atlas->findPicture("box")->frameSize, Size(20, 10));  // untrimmed
    EXPECT_FALSE(atlas->findPicture("nothing"));
}

// One faulty input. errorMentions is a piece of the expected reason, not all of it, so messages
// can be reworded as long as they still name the faulty field or value.
struct BrokenCase {
    const char* what;
    std::string text;
    const char* errorMentions;
};

TEST(SkeletonFormat, RefusesBrokenSkeletonFilesWithAClearReason) {
    // The faults go from the file as a whole down to single keys and numbers. Each text should
    // break just one rule, otherwise another check may answer first with a different reason. "key
    // past the end" has a key at 2 in an animation of length 1, and "huge number" is valid JSON,
    // but 1e300 is far beyond the largest float, about 3.4e38.
    const BrokenCase cases[] = {
        {"empty", "", "JSON"},
        {"cut short", R"({"format": "brinehook-skeleton", "version": 1, "armatures": [)", "JSON"},
        {"not an object", "[1, 2]", "object"},
        {"another format", R"({"format": "other", "version": 1, "armatures": []})", "format"},
        {"future version", R"({"format": "brinehook-skeleton", "version": 9, "armatures": []})",
         "version"},
        {"no armatures", R"({"format": "brinehook-skeleton", "version": 1})", "armatures"},
        {"armatures not a list",
         R"({"format": "brinehook-skeleton", "version": 1, "armatures": {"a": 1}})", "list"},
        {"no bones", skeletonWith(R"("bones": [])"), "bone"},
        {"bone name a number", skeletonWith(R"("bones": [{"name": 3}])"), "bones[0].name"},
        {"unknown parent", skeletonWith(R"("bones": [{"name": "a", "parent": "b"}])"), "parent"},
        {"parent listed later",
         skeletonWith(R"("bones": [{"name": "a", "parent": "b"}, {"name": "b"}])"), "parent"},
        {"bone twice", skeletonWith(R"("bones": [{"name": "a"}, {"name": "a"}])"), "second bone"},
        {"x a text", skeletonWith(R"("bones": [{"name": "a", "x": "ten"}])"), "bones[0].x"},
        {"slot on no bone",
         skeletonWith(R"("bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "z"}])"),
         "slots[0].bone"},
        {"rest picture not in slot",
         skeletonWith(R"("bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a",
              "picture": "p", "pictures": [{"name": "q"}]}])"),
         "picture"},
        {"opacity too high",
         skeletonWith(R"("bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a",
              "opacity": 300}])"),
         "opacity"},
        {"negative duration",
         skeletonWith(R"("bones": [{"name": "a"}], "animations": [{"name": "x", "duration": -1}])"),
         "duration"},
        {"zero play times",
         skeletonWith(R"("bones": [{"name": "a"}], "animations": [{"name": "x", "duration": 1,
              "playTimes": 0}])"),
         "playTimes"},
        {"animation twice",
         skeletonWith(R"("bones": [{"name": "a"}], "animations": [{"name": "x", "duration": 1},
              {"name": "x", "duration": 1}])"),
         "second animation"},
        {"track on no bone",
         skeletonWith(R"("bones": [{"name": "a"}], "animations": [{"name": "x", "duration": 1,
              "bones": [{"bone": "b", "rotate": []}]}])"),
         "bones[0].bone"},
        {"key past the end",
         skeletonWith(R"("bones": [{"name": "a"}], "animations": [{"name": "x", "duration": 1,
              "bones": [{"bone": "a", "rotate": [{"time": 2, "angle": 1}]}]}])"),
         "rotate[0].time"},
        {"keys out of order",
         skeletonWith(R"("bones": [{"name": "a"}], "animations": [{"name": "x", "duration": 1,
              "bones": [{"bone": "a", "translate": [{"time": 0.5}, {"time": 0.2}]}]}])"),
         "time order"},
        {"rotate key without angle",
         skeletonWith(R"("bones": [{"name": "a"}], "animations": [{"name": "x", "duration": 1,
              "bones": [{"bone": "a", "rotate": [{"time": 0}]}]}])"),
         "angle"},
        {"unknown easing",
         skeletonWith(R"("bones": [{"name": "a"}], "animations": [{"name": "x", "duration": 1,
              "bones": [{"bone": "a", "rotate": [{"time": 0, "angle": 0, "ease": "wobbly"}]}]}])"),
         "wobbly"},
        {"curve without points",
         skeletonWith(R"("bones": [{"name": "a"}], "animations": [{"name": "x", "duration": 1,
              "bones": [{"bone": "a", "rotate": [{"time": 0, "angle": 0, "ease": "curve"}]}]}])"),
         "curve"},
        {"picture key naming another slot's picture",
         skeletonWith(R"("bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a",
              "pictures": [{"name": "p"}]}], "animations": [{"name": "x", "duration": 1,
              "slots": [{"slot": "s", "picture": [{"time": 0, "name": "q"}]}]}])"),
         "\"q\""},
        {"huge number", skeletonWith(R"("bones": [{"name": "a", "y": 1e300}])"), "range"},
    };
    for (const BrokenCase& c : cases) {
        // Declared inside the loop so that a reason left by the case before cannot satisfy the
        // search below.
        std::string error;
        EXPECT_FALSE(parseSkeletonData(c.text, 1.0f, error)) << c.what;
        // Being refused is not enough: without this check a case could pass because of some
        // unrelated fault in its text.
        EXPECT_NE(error.find(c.errorMentions), std::string::npos)
            << c.what << ": the reason was \"" << error << "\"";
    }
}

TEST(SkeletonFormat, RefusesBrokenAtlasFiles) {
    // Builds an atlas for a 32 x 32 image. The extra members go in front of "pictures", so they
    // must end with a comma, as the "pixelsPerUnit" case does.
    auto atlasWith = [](const std::string& pictures, const std::string& extra = "") {
        return R"({"format": "brinehook-atlas", "version": 1, "image": "a.png", "width": 32,
                  "height": 32, )" +
               extra + R"("pictures": [)" + pictures + "]}";
    };
    // "rectangle outside" reaches 30 + 8 = 38 in an image 32 wide. "trim outside its frame" needs
    // 4 + 8 = 12 across in a frame of 10. The two rectangles of "picture twice" lie side by side,
    // so only the repeated name is wrong.
    const BrokenCase cases[] = {
        {"not JSON", "{{", "JSON"},
        {"skeleton instead of atlas",
         R"({"format": "brinehook-skeleton", "version": 1, "armatures": []})", "format"},
        {"no image", R"({"format": "brinehook-atlas", "version": 1, "width": 1, "height": 1,
                         "pictures": []})",
         "image"},
        {"absolute image", R"({"format": "brinehook-atlas", "version": 1, "image": "/etc/x.png",
                               "width": 1, "height": 1, "pictures": []})",
         "image"},
        {"rectangle outside",
         atlasWith(R"({"name": "p", "x": 30, "y": 0, "width": 8, "height": 8})"), "inside"},
        {"empty rectangle", atlasWith(R"({"name": "p", "x": 0, "y": 0, "width": 0, "height": 8})"),
         "inside"},
        {"trim outside its frame",
         atlasWith(R"({"name": "p", "x": 0, "y": 0, "width": 8, "height": 8, "frameX": 4,
                       "frameWidth": 10, "frameHeight": 8})"),
         "frame"},
        {"picture twice", atlasWith(R"({"name": "p", "x": 0, "y": 0, "width": 8, "height": 8},
                      {"name": "p", "x": 8, "y": 0, "width": 8, "height": 8})"),
         "second picture"},
        {"zero resolution", atlasWith("", R"("pixelsPerUnit": 0, )"), "pixelsPerUnit"},
    };
    for (const BrokenCase& c : cases) {
        std::string error;
        EXPECT_FALSE(parseTextureAtlasData(c.text, "animations", error)) << c.what;
        EXPECT_NE(error.find(c.errorMentions), std::string::npos)
            << c.what << ": the reason was \"" << error << "\"";
    }
}

}  // namespace
