// Pictures of every crocodile kind with its bodies outlined, as --show-bodies draws them, to
// check by eye that the weak point sits on the head or body and the weapon on the jaws.
#include <algorithm>
#include <climits>
#include <filesystem>
#include <functional>
#include <ostream>

#include "EnemyTestWorld.h"
#include "engine/core/Renderer.h"
#include "engine/platform/Application.h"
#include "engine/platform/CommandLine.h"
#include "objects/GameTags.h"
#include "objects/enemies/BabyCroc.h"
#include "objects/enemies/BabyCrocSwarm.h"
#include "objects/enemies/Crocodile.h"
#include "objects/enemies/EelCroc.h"
#include "objects/enemies/EggCroc.h"
#include "objects/enemies/FlyingCrocodile.h"

using namespace engine;

namespace {

// Built from the asset directory fixed at compile time, so the pictures land in the same folder
// wherever the test is run from.
const std::string kShots = std::string(BRINEHOOK_ASSET_DIR) + "/../screenshots";

// A plain backdrop in one known colour. The creature's pixels are then simply those of any other
// colour, which is why the backdrop has to fill the frame.
class Sea : public Node {
public:
    static Sea* create() {
        return createWith<Sea>([](Sea* sea) { return sea->init(); });
    }
    void draw(Renderer& renderer, const AffineTransform& world, std::uint8_t) override {
        // In hexadecimal this is 96, C8, E1, the same as kSeaColour. The two must be changed
        // together, or the whole backdrop would count as creature.
        const Color4B colour{150, 200, 225, 255};
        const Vec2 corners[4] = {{0, 0}, {1920, 0}, {1920, 1080}, {0, 1080}};
        Vertex v[4];
        for (int i = 0; i < 4; ++i) v[i] = {world.apply(corners[i]), colour, {0, 0}};
        // Two triangles that share the diagonal from corner 0 to corner 2 make up the rectangle.
        const int indices[6] = {0, 1, 2, 0, 2, 3};
        renderer.drawTriangles(nullptr, v, 4, indices, 6);
    }
};

// The pixels of one kind in a frame, as the box around them.
struct PixelBox {
    // The limits start inside out, so the first pixel added sets all four sides. An empty box
    // passes inside() against any real box, so the count has to be checked before the box is used.
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    int count = 0;
    void add(int x, int y) {
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x);
        bottom = std::max(bottom, y);
        ++count;
    }
    bool inside(const PixelBox& outer, int margin) const {
        return left >= outer.left - margin && right <= outer.right + margin &&
               top >= outer.top - margin && bottom <= outer.bottom + margin;
    }
};

std::ostream& operator<<(std::ostream& out, const PixelBox& box) {
    return out << "[" << box.left << ".." << box.right << " x " << box.top << ".." << box.bottom
               << ", " << box.count << " pixels]";
}

constexpr unsigned kSeaColour = 0x96C8E1u;
// Compared for exact equality with the pixels, so both outline colours must match what the host
// draws, with no blending.
constexpr unsigned kWeaponColour = 0xFF1E1Eu;
constexpr unsigned kWeakPointColour = 0x00FF3Cu;

struct CrocCase {
    const char* name;  // also the picture's name, bodies-NAME.png
    std::function<BaseEnemy*(Node* target)> make;
};

// GoogleTest finds this function by its name and prints the case's name in reports in place of the
// raw bytes of the struct.
void PrintTo(const CrocCase& c, std::ostream* out) {
    *out << c.name;
}

class CrocBodies : public EnemyTestWorld, public testing::WithParamInterface<CrocCase> {
protected:
    // Looks at every second pixel in both directions, a quarter of the frame, so count is a number
    // of samples. An outline one pixel thick could fall between them. The mask drops the top byte
    // and leaves the colour that pick compares.
    template <typename Pick>
    PixelBox boxOf(Pick pick) {
        PixelBox box;
        const Size pixels = host().getPixelSize();
        for (int y = 0; y < static_cast<int>(pixels.height); y += 2) {
            for (int x = 0; x < static_cast<int>(pixels.width); x += 2) {
                if (pick(host().pixelAt(x, y) & 0xFFFFFFu)) box.add(x, y);
            }
        }
        return box;
    }
};

// Each creature is placed, held still and drawn once as it is and once with its bodies
// outlined: the weapon's outline (red) and the weak point's (green) lie on the drawn creature.
TEST_P(CrocBodies, EachOutlinedBodyLiesOnTheDrawnCreature) {
    const CrocCase& c = GetParam();
    BaseEnemy* enemy = c.make(target);
    ASSERT_NE(enemy, nullptr);
    // Order -10 keeps the backdrop behind the creature, which is added at 5.
    scene->addChild(Sea::create(), -10);
    enemy->setPosition({W / 2, H / 2});
    scene->addChild(enemy, 5);
    enemy->pause();  // no drift and no leap: the picture shows it where it was put
    tick(30);        // bodies follow the node

    // The first frame must be free of outlines, since they would count as part of the creature and
    // widen the box they are measured against. No tick runs between the two frames, so both show
    // the same pose.
    host().setShowBodies(false);
    host().drawFrame();
    const PixelBox drawn = boxOf([](unsigned colour) { return colour != kSeaColour; });
    ASSERT_GT(drawn.count, 0) << "nothing of the creature is drawn";

    host().setShowBodies(true);
    host().drawFrame();
    std::filesystem::create_directories(kShots);
    // Saved ahead of the checks on the outlines, so the picture is there to look at when one of
    // them fails.
    EXPECT_TRUE(host().savePng(kShots + "/bodies-" + c.name + ".png"));
    const PixelBox weapon = boxOf([](unsigned colour) { return colour == kWeaponColour; });
    const PixelBox weakPoint = boxOf([](unsigned colour) { return colour == kWeakPointColour; });
    // An outline is drawn on the body's edge, a little outside what the picture covers.
    const int margin = 12 + std::max(drawn.right - drawn.left, drawn.bottom - drawn.top) / 10;
    ASSERT_GT(weapon.count, 0) << "no weapon outlined";
    // The margin grows with the creature: one whose box is 300 by 200 pixels gets 12 + 300 / 10 =
    // 42 on each side.
    EXPECT_TRUE(weapon.inside(drawn, margin))
        << "weapon " << weapon << " off the creature " << drawn;
    // A kind may come without a weak point, and then the weapon alone is checked.
    if (enemy->getChildByTag(TagEnemyWeakPoint)) {
        ASSERT_GT(weakPoint.count, 0) << "no weak point outlined";
        EXPECT_TRUE(weakPoint.inside(drawn, margin))
            << "weak point " << weakPoint << " off the creature " << drawn;
    }
}

const CrocCase kCrocCases[] = {
    {"croc", [](Node* target) { return Crocodile::createCrocodile(target, 0.0f); }},
    {"croc-ducked",
     [](Node* target) {
         // The same crocodile turned by 70 degrees, to show that the bodies turn with the node. A
         // null goes back unturned, and the test's own assertion reports it.
         Crocodile* croc = Crocodile::createCrocodile(target, 0.0f);
         if (croc) croc->setRotation(70.0f);
         return croc;
     }},
    {"flying-croc",
     [](Node* target) { return FlyingCrocodile::createFlyingCrocodile(target, 0.0f); }},
    {"eel-croc", [](Node* target) { return EelCroc::createEelCroc(target, 0.0f); }},
    {"egg-croc", [](Node*) { return EggCroc::createEggCroc(); }},
    {"baby-crocs",
     [](Node*) -> BaseEnemy* {
         BabyCrocSwarm* swarm = BabyCrocSwarm::createBabyCrocSwarm();
         // The null is passed on for the test to report. With two different types returned, the
         // lambda needs its written return type.
         if (!swarm) return nullptr;
         // The babies are paused one by one, in addition to the pause the test gives the swarm, so
         // that none leaps away from the pose set here.
         for (BaseSwarmUnitEnemy* unit : swarm->units) unit->pause();
         swarm->units.at(1)->setPositionY(0.0f);  // one in mid-leap
         return swarm;
     }},
};

INSTANTIATE_TEST_SUITE_P(Kinds, CrocBodies, testing::ValuesIn(kCrocCases),
                         [](const testing::TestParamInfo<CrocCase>& test) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so the hyphens are dropped: croc-ducked becomes crocducked.
                             // Two cases that differ just by hyphens would clash.
                             std::string name;
                             for (const char* p = test.param.name; *p; ++p)
                                 if (*p != '-') name += *p;
                             return name;
                         });

TEST(ShowBodiesFlag, IsOffUnlessAskedForAndTakesNoValue) {
    LaunchOptions options;
    std::string error;
    const char* plain[] = {"brinehook", "--headless"};
    // Parsed first, while the options still hold their defaults, so the flag found off here is its
    // default.
    ASSERT_TRUE(Application::parseCommandLine(2, plain, options, error)) << error;
    EXPECT_FALSE(options.drawing.showBodies);
    // The flag is followed directly by another option. If it took a value it would swallow
    // --ticks, and the 10 would not arrive.
    const char* asked[] = {"brinehook", "--show-bodies", "--ticks", "10"};
    ASSERT_TRUE(Application::parseCommandLine(4, asked, options, error)) << error;
    EXPECT_TRUE(options.drawing.showBodies);
    EXPECT_EQ(options.ticks, 10);
    CommandLine commandLine;
    options.addTo(commandLine);
    EXPECT_NE(commandLine.usage().find("--show-bodies"), std::string::npos);
}

}  // namespace
