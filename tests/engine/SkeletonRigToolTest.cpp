/*
 * Runs the Python rig tool as a child process and checks its output with the engine's own loader.
 * A rig is assembled as JSON text, written to a work folder, and handed to the tool, whose exit
 * status and error output come back together. A good rig must load, and its rest bounds must match
 * hand-computed numbers; a faulty one must be refused with a fitting message. The sample rig skips
 * the tool run and loads files that the asset build has already made.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Stage.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/skeleton/ArmatureFactory.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// This process's own: ctest runs the tests of this file side by side, and a second run of the
// suite may share the build folder.
const fs::path kWork =
    fs::path(BRINEHOOK_ASSET_DIR) / ".." / ("rig-tool-test-" + std::to_string(::getpid()));

// The folder goes with the process.
struct WorkFolderRemover {
    // kWork is defined above this object in the same file, so it is destroyed after it and the
    // path is still valid here.
    ~WorkFolderRemover() {
        // The overload taking an error code does not throw on filesystem errors; an exception
        // leaving a destructor would end the process.
        std::error_code ignored;
        fs::remove_all(kWork, ignored);
    }
} const removeWorkFolder;

// A file that cannot be opened yields an empty string, not an error.
std::string readAll(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// status is the raw result of std::system, not a decoded exit code, so compare it only with 0.
struct ToolRun {
    int status;
    std::string errors;
};

// Runs tools/rig/rig.py on a rig written to the work folder; the files land in
// <work>/out/animations.
ToolRun runTool(const std::string& name, const std::string& rig) {
    fs::create_directories(kWork);
    const fs::path rigFile = kWork / (name + ".json");
    // The temporary stream closes at the end of this statement, which puts the whole rig on disk
    // before the tool reads it.
    std::ofstream(rigFile) << rig;
    const fs::path errors = kWork / (name + ".err");
    const std::string command = "python3 \"" + std::string(BRINEHOOK_SOURCE_DIR) +
                                "/tools/rig/rig.py\" \"" + rigFile.string() + "\" --out \"" +
                                (kWork / "out" / "animations").string() + "\" 2> \"" +
                                errors.string() + "\"";
    // Blocks until the tool has exited, so the error file is complete when it is read next.
    int status = std::system(command.c_str());
    return {status, readAll(errors)};
}

// The attributes use single quotes so that the SVG can sit inside a double-quoted JSON string
// without escaping.
const char* kBox =
    R"(<svg xmlns='http://www.w3.org/2000/svg' width='40' height='20'><rect width='40' height='20' fill='#c33'/></svg>)";

// A one-bone rig with a 40 x 20 box, its pivot and the rest of the armature spliced in.
std::string rigWith(const std::string& pivot, const std::string& more) {
    // Both arguments are spliced in as raw JSON. more lands inside the armature object, right
    // after its slots, so it must begin with a comma.
    return std::string(R"({"name": "Tool", "armatures": [{"name": "Box", "guide": [100, 50],
        "parts": {"box": {"svg": ")") +
           kBox + R"(", "pivot": )" + pivot + R"(}},
        "bones": [{"name": "root"}, {"name": "lid", "parent": "root", "at": [10, 5]}],
        "slots": [{"name": "box", "bone": "lid", "part": "box"}])" +
           more + "}]}";
}

TEST(SkeletonRigTool, WritesFilesThatLoadWithEveryPartWhereItWasPinned) {
    ToolRun run = runTool("good", rigWith("[0, 20]", R"(, "animations": {"open": {"duration": 0.5,
        "times": -1, "bones": {"lid": {"rotate": [[0, 0, "sineInOut"], [0.25, -30, [0.3, 0, 0.2, 1]],
        [0.5, 0]]}}}})"));
    ASSERT_EQ(run.status, 0) << run.errors;
    // The root is the parent of animations, which lets the loads below use the same relative paths
    // as game assets.
    HeadlessHost host(320, 180, (kWork / "out").string());
    ArmatureFactory factory;
    ASSERT_TRUE(factory.loadSkeletonData("animations/Tool_ske.json"));
    ASSERT_TRUE(factory.loadTextureAtlasData("animations/Tool_tex.json"));
    ArmatureDisplay* box = factory.buildArmatureDisplay("Box");
    ASSERT_TRUE(box);
    // The box's lower-left corner (its pivot, 0 across and 20 down) sits on the bone at (10, 5).
    EXPECT_EQ(box->getRestBounds(), Rect(10, 5, 40, 20));
    EXPECT_EQ(box->getAnimation()->getAnimationNames(), std::vector<std::string>{"open"});
    // A count of 0 takes the animation's own, so reading back -1 shows that "times" survived the
    // conversion.
    box->getAnimation()->play("open", 0);
    EXPECT_EQ(box->getAnimation()->getPlayTimes(), -1);
}

TEST(SkeletonRigTool, TheSampleRigsPartsSitWhereTheirPivotsSay) {
    // Built by the asset build from tests/fixtures/skeleton/rig/Sample.json: the jaw reaches
    // 52 left of its bone at x -30, the tail 54 right of its bone at 72, the fin 34 above its
    // bone at y 36, the body 45 below the origin.
    HeadlessHost host(320, 180, std::string(BRINEHOOK_ASSET_DIR) + "/../fixtures/skeleton");
    ArmatureFactory factory;
    ASSERT_TRUE(factory.loadSkeletonData("animations/RigSample_ske.json"));
    ASSERT_TRUE(factory.loadTextureAtlasData("animations/RigSample_tex.json"));
    ArmatureDisplay* sample = factory.buildArmatureDisplay("Sample");
    ASSERT_TRUE(sample);
    // Left is -30 - 52 = -82 and right 72 + 54 = 126, hence width 208; bottom is -45 and top 36 +
    // 34 = 70, hence height 115.
    EXPECT_EQ(sample->getRestBounds(), Rect(-82, -45, 208, 115));
}

TEST(SkeletonRigTool, RefusesFaultyRigsWithAClearReason) {
    struct Case {
        const char* what;
        std::string rig;
        const char* errorMentions;
    };
    // The rigWith cases vary a rig that otherwise converts. In the guide case, pivot [0, 0] is the
    // box's top-left corner, so from the bone at (10, 5) it hangs down to y -15.
    const Case cases[] = {
        {"not JSON", "{\"name\": ", "not valid JSON"},
        {"rest pose outside the guide", rigWith("[0, 0]", ", \"guide\": [60, 20]"),
         "leaves its guide"},
        {"unknown easing",
         rigWith("[0, 20]", R"(, "animations": {"a": {"duration": 1, "bones": {"lid": {"rotate":
             [[0, 0, "wobble"]]}}}})"),
         "no easing named"},
        {"keys out of order",
         rigWith("[0, 20]", R"(, "animations": {"a": {"duration": 1, "bones": {"lid": {"rotate":
             [[0.5, 0], [0.2, 1]]}}}})"),
         "not in time order"},
        {"key after the end",
         rigWith("[0, 20]", R"(, "animations": {"a": {"duration": 1, "bones": {"lid": {"move":
             [[2, 0, 0]]}}}})"),
         "outside"},
        {"track on no bone",
         rigWith("[0, 20]", R"(, "animations": {"a": {"duration": 1, "bones": {"arm": {"rotate":
             [[0, 0]]}}}})"),
         "no bone named"},
        {"zero play times",
         rigWith("[0, 20]", R"(, "animations": {"a": {"duration": 1, "times": 0}})"), "times"},
        {"slot showing an unknown part",
         std::string(R"({"name": "Tool", "armatures": [{"name": "A", "parts": {"box": {"svg": ")") +
             kBox + R"("}}, "bones": [{"name": "root"}],
             "slots": [{"name": "s", "bone": "root", "part": "ghost"}]}]})",
         "no part named"},
        {"broken SVG",
         R"({"name": "Tool", "armatures": [{"name": "A", "parts": {"p": {"svg": "<svg><g></svg>"}},
             "bones": [{"name": "root"}]}]})",
         "does not parse"},
        {"missing SVG file",
         R"({"name": "Tool", "armatures": [{"name": "A", "parts": {"p": {"svg": "nowhere.svg"}},
             "bones": [{"name": "root"}]}]})",
         "cannot read"},
    };
    for (const Case& c : cases) {
        // Every case reuses the name "bad"; rig and error file are overwritten each time, so the
        // message read belongs to this case alone.
        ToolRun run = runTool("bad", c.rig);
        EXPECT_NE(run.status, 0) << c.what;
        // A nonzero status could also come from python3 failing to start; the expected words tie
        // the refusal to this fault.
        EXPECT_NE(run.errors.find(c.errorMentions), std::string::npos)
            << c.what << ": the tool said \"" << run.errors << "\"";
        // Python prints "Traceback" for an uncaught exception, which would be a crash and not a
        // reasoned refusal.
        EXPECT_EQ(run.errors.find("Traceback"), std::string::npos) << c.what << ": " << run.errors;
    }
}

}  // namespace
