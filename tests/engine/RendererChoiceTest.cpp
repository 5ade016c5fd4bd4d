// Which renderer draws: asked for by name, or chosen by what the machine has.
#include <gtest/gtest.h>
#include <sched.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Stage.h"
#include "engine/platform/Application.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/platform/RendererChoice.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {

// Sets an environment variable for the life of the object, then puts back what was there.
class ScopedEnvironment {
public:
    // A null value means the variable is to be unset for the scope. The old value is copied into a
    // string before setenv runs, because the pointer getenv returns need not survive a change to
    // the environment.
    ScopedEnvironment(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnvironment() {
        // The optional keeps "was not set" apart from "was set to an empty string", so a variable
        // that was absent is absent again afterwards. This also undoes whatever the tested code
        // wrote to the same variable inside the scope.
        if (old_) {
            setenv(name_.c_str(), old_->c_str(), 1);
        } else {
            unsetenv(name_.c_str());
        }
    }

private:
    std::string name_;
    std::optional<std::string> old_;
};

TEST(RendererChoice, KnowsItsThreeNamesAndNoOthers) {
    for (RendererKind kind :
         {RendererKind::Auto, RendererKind::Accelerated, RendererKind::Software}) {
        RendererKind read = RendererKind::Auto;
        ASSERT_TRUE(parseRendererKind(rendererKindName(kind), read));
        EXPECT_EQ(read, kind);
    }
    // Starts on a kind other than Auto, so a failed parse that fell back to Auto would show up in
    // the last check.
    RendererKind read = RendererKind::Software;
    // Names match exactly: a capital letter or a trailing space is enough for a refusal.
    for (const char* wrong : {"", "gpu", "Software", "opengl", "software "}) {
        EXPECT_FALSE(parseRendererKind(wrong, read)) << wrong;
    }
    EXPECT_EQ(read, RendererKind::Software) << "left alone";
}

TEST(RendererChoice, TheEnvironmentAsksAndANameItDoesNotKnowIsReported) {
    // The problem count is shared by the whole process, so it is cleared before the test counts
    // and again at its end.
    resetReportedProblems();
    {
        ScopedEnvironment unset("BRINEHOOK_RENDERER", nullptr);
        EXPECT_EQ(rendererKindFromEnvironment(), RendererKind::Auto);
    }
    {
        ScopedEnvironment software("BRINEHOOK_RENDERER", "software");
        EXPECT_EQ(rendererKindFromEnvironment(), RendererKind::Software);
    }
    // Neither an unset variable nor a known name counts as a problem. Only "fast" below raises the
    // count to 1, and it still yields Auto.
    EXPECT_EQ(reportedProblemCount(), 0);
    {
        ScopedEnvironment wrong("BRINEHOOK_RENDERER", "fast");
        EXPECT_EQ(rendererKindFromEnvironment(), RendererKind::Auto);
    }
    EXPECT_EQ(reportedProblemCount(), 1);
    resetReportedProblems();
}

TEST(RendererChoice, SoftwareGlIsToldByItsRendererString) {
    EXPECT_TRUE(isSoftwareGl("llvmpipe (LLVM 15.0.6, 256 bits)"));
    EXPECT_TRUE(isSoftwareGl("softpipe"));
    EXPECT_TRUE(isSoftwareGl("Software Rasterizer"));
    // A hardware driver may name LLVM too, so finding "LLVM" in the string is not enough to call
    // it software.
    EXPECT_FALSE(isSoftwareGl("AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0)"));
    EXPECT_FALSE(isSoftwareGl("Mesa Intel(R) UHD Graphics 620 (KBL GT2)"));
    EXPECT_FALSE(isSoftwareGl(""));
}

TEST(RendererChoice, LlvmpipesThreadsAreWhatLpNumThreadsSaysElseOnePerCore) {
    {
        ScopedEnvironment threads("LP_NUM_THREADS", "2");
        EXPECT_EQ(softwareGlThreads(), 2);
    }
    {
        ScopedEnvironment none("LP_NUM_THREADS", "0");  // llvmpipe draws on the caller's thread
        EXPECT_EQ(softwareGlThreads(), 1);
    }
    {
        ScopedEnvironment unset("LP_NUM_THREADS", nullptr);
        // Compared with usableCores() and not with a fixed number, so the test holds on a machine
        // of any size. Text that is no number, as below, counts as if the variable were unset.
        EXPECT_EQ(softwareGlThreads(), usableCores());
    }
    {
        ScopedEnvironment junk("LP_NUM_THREADS", "many");
        EXPECT_EQ(softwareGlThreads(), usableCores());
    }
}

TEST(RendererChoice, CoresAreCountedByTheProcesssAffinity) {
    cpu_set_t before;
    CPU_ZERO(&before);
    ASSERT_EQ(sched_getaffinity(0, sizeof before, &before), 0);
    // The expected count is that of the process's own mask, which can be smaller than the number
    // of cores in the machine.
    EXPECT_EQ(usableCores(), CPU_COUNT(&before));
    // Pinned to one core (as `taskset -c N` does), whatever the machine has.
    int first = 0;
    while (!CPU_ISSET(first, &before)) ++first;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    // From here until the old mask is back, only EXPECT checks are used: a failing ASSERT would
    // return at once and leave the rest of the process pinned to one core.
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    const int pinned = usableCores();
    {
        // Unset, so that the call below has something to fill in. The scope's end removes the "1"
        // it writes, which later tests would otherwise read as a request.
        ScopedEnvironment unset("LP_NUM_THREADS", nullptr);
        EXPECT_EQ(softwareGlThreads(), 1);
        fitSoftwareGlThreadsToCores();
        EXPECT_STREQ(std::getenv("LP_NUM_THREADS"), "1");
    }
    ASSERT_EQ(sched_setaffinity(0, sizeof before, &before), 0);
    // The count was taken while pinned but is checked only now, after the mask has been restored.
    EXPECT_EQ(pinned, 1);
    {
        ScopedEnvironment asked("LP_NUM_THREADS", "7");
        fitSoftwareGlThreadsToCores();  // what was asked stays
        EXPECT_STREQ(std::getenv("LP_NUM_THREADS"), "7");
    }
}

TEST(RendererChoice, LlvmpipeWinsOffscreenFromTwelveThreadsAndNeverInAWindow) {
    struct Case {
        int threads;
        bool inWindow;
        bool llvmpipeFaster;
    };
    // The rows sit on both sides of the limit: offscreen, 11 threads are too few and 12 are
    // enough, while in a window even 15 do not help.
    for (const Case& c : {Case{1, true, false}, Case{2, true, false}, Case{15, true, false},
                          Case{2, false, false}, Case{11, false, false}, Case{12, false, true}}) {
        EXPECT_EQ(softwareGlIsFaster(c.threads, c.inWindow), c.llvmpipeFaster)
            << c.threads << " threads, " << (c.inWindow ? "in a window" : "offscreen");
    }
}

TEST(RendererChoice, TheCommandLineTakesTheRendererByName) {
    const char* asked[] = {"brinehook", "--renderer", "software"};
    LaunchOptions options;
    std::string error;
    ASSERT_TRUE(Application::parseCommandLine(3, asked, options, error)) << error;
    EXPECT_EQ(options.drawing.renderer, "software");
    const char* plain[] = {"brinehook"};
    // The same options object is used again, so parsing must also clear the "software" left by the
    // call before.
    ASSERT_TRUE(Application::parseCommandLine(1, plain, options, error));
    EXPECT_EQ(options.drawing.renderer, "") << "BRINEHOOK_RENDERER, else auto";
    const char* wrong[] = {"brinehook", "--renderer", "gpu"};
    EXPECT_FALSE(Application::parseCommandLine(3, wrong, options, error));
    // The error for an unknown name lists a valid one, so the user learns what can be typed.
    EXPECT_NE(error.find("accelerated"), std::string::npos) << error;
}

// A headless host draws on the renderer asked for and reads back what it drew.
class HeadlessRendererTest : public ::testing::TestWithParam<const char*> {};

TEST_P(HeadlessRendererTest, DrawsOnTheRendererAskedForAndReadsTheFrameBack) {
    ScopedEnvironment asked("BRINEHOOK_RENDERER", GetParam());
    resetReportedProblems();
    {
        // The inner block destroys the host before the pool is drained at the end of the test.
        HeadlessHost host(320, 180);
        ASSERT_TRUE(host.isReady());
        const std::string name = host.rendererName();
        if (std::string(GetParam()) == "software") {
            EXPECT_EQ(name, "software");
            EXPECT_FALSE(host.isAccelerated());
        } else if (host.isAccelerated()) {
            // rfind with position 0 is a prefix test, so a longer name such as "opengles2" passes
            // as well.
            EXPECT_EQ(name.rfind("opengl", 0), 0u) << name;
        } else {
            // No accelerated renderer here (said once when one was asked for), or auto found
            // the software one faster: the software one draws.
            EXPECT_EQ(name, "software");
            if (std::string(GetParam()) == "accelerated") {
                EXPECT_EQ(reportedProblemCount(), 1);
            }
        }
        Scene* scene = Scene::create();
        Stage::instance().runWithScene(scene);
        Stage::instance().applySceneChanges();
        // 4 x 4 pixels of 4 bytes each are 64 bytes, all 255. The loop below zeroes bytes 0 and 2
        // of each pixel, which leaves opaque green.
        const std::vector<std::uint8_t> green(4 * 4 * 4, 255);
        std::vector<std::uint8_t> pixels = green;
        for (std::size_t i = 0; i < pixels.size(); i += 4) pixels[i] = pixels[i + 2] = 0;
        Sprite* sprite = Sprite::createWithTexture(Texture::createWithRgba(4, 4, pixels.data()));
        // The 4 pixel texture becomes 400 units wide around (960, 540), which is expected at the
        // frame's middle, (160, 90). The corner pixel (5, 5) stays uncovered and shows the clear
        // colour.
        sprite->setScale(100.0f);
        sprite->setPosition(960, 540);
        scene->addChild(sprite);
        host.drawFrame();
        // Alpha is in the top byte. Green reads the same whether red or blue comes first, so the
        // check does not depend on their order.
        EXPECT_EQ(host.pixelAt(160, 90), 0xFF00FF00u) << std::hex << host.pixelAt(160, 90);
        EXPECT_EQ(host.pixelAt(5, 5), 0xFF000000u) << "cleared to black";
        // Read again after the next frame, not the old one.
        sprite->setColor({255, 0, 0});
        host.drawFrame();
        // The tint multiplies the texture: green times red leaves 0 in every colour channel, so
        // the pixel turns black. A frame kept from the first read would still be green.
        EXPECT_EQ(host.pixelAt(160, 90), 0xFF000000u) << std::hex << host.pixelAt(160, 90);
    }
    AutoreleasePool::drain();
    resetReportedProblems();
}

TEST(HeadlessRenderer, FallsBackToTheSoftwareRendererAndSaysSoOnce) {
    ScopedEnvironment asked("BRINEHOOK_RENDERER", "accelerated");
    // SDL may make nothing but its software renderer: no accelerated one can be had.
    ScopedEnvironment only("SDL_RENDER_DRIVER", "software");
    resetReportedProblems();
    // Two hosts fall back one after the other, yet the count ends at 1: the report is made once,
    // not once per host.
    for (int i = 0; i < 2; ++i) {
        HeadlessHost host(320, 180);
        ASSERT_TRUE(host.isReady());
        EXPECT_FALSE(host.isAccelerated());
        EXPECT_EQ(host.rendererName(), "software");
    }
    EXPECT_EQ(reportedProblemCount(), 1);
    resetReportedProblems();
}

// Runs the parameterised test once per name. Each name goes into BRINEHOOK_RENDERER as it stands,
// so it must be one that parseRendererKind accepts.
INSTANTIATE_TEST_SUITE_P(Renderers, HeadlessRendererTest,
                         ::testing::Values("software", "accelerated", "auto"));

}  // namespace
