// The fairy's flight on her own: 4 s, the magic at 2 s, and its interruption.
#include "GuiTestStage.h"
#include "engine/actions/Actions.h"
#include "game/FairyPirate.h"
#include "objects/items/PirateAngel.h"

using engine::Vec2;

namespace {

// Flies the fairy on a bare stage, without a game scene, so that her timing and path can be
// checked alone. Each flight starts with doMagic, whose callback is counted by the tests; time is
// then run to just before and just after a moment that matters. resetFairy may cut a flight short,
// after which she has to be at home and ready for another. The last test follows an angel instead,
// moved by actions that the test gives it.
class FairyTest : public GuiTestStage {
protected:
    FairyPirate* addFairy() {
        FairyPirate* fairy = FairyPirate::createFairyPirate();
        if (!fairy) return nullptr;
        const engine::Size size = visibleSize();
        // Home lies half a screen width beyond the right edge, so she is out of sight until a
        // flight brings her in.
        fairy->setHome({1.5f * size.width, 0.5f * size.height});
        scene->addChild(fairy, 6);
        return fairy;
    }
};

}  // namespace

TEST_F(FairyTest, FlightCastsAtTwoSecondsAndEndsBackHomeAtFour) {
    FairyPirate* fairy = addFairy();
    ASSERT_TRUE(fairy);
    EXPECT_FALSE(fairy->isFlying());
    int casts = 0;
    fairy->doMagic([&] { ++casts; });
    EXPECT_TRUE(fairy->isFlying());

    // The running times add up: no cast at 1.95 s, one at 2.05 s, still flying at 3.95 s and done
    // at 4.05 s.
    runSeconds(1.95f);
    EXPECT_EQ(casts, 0);
    runSeconds(0.1f);
    EXPECT_EQ(casts, 1);
    // The magic is cast in the middle of the screen.
    EXPECT_NEAR(fairy->getPositionX(), 0.5f * visibleSize().width, 0.01f);
    EXPECT_NEAR(fairy->getPositionY(), 0.5f * visibleSize().height, 0.01f);
    EXPECT_EQ(timesPlayed("sounds/burp.mp3"), 1);

    runSeconds(1.9f);  // 3.95 s
    EXPECT_TRUE(fairy->isFlying());
    runSeconds(0.1f);
    EXPECT_FALSE(fairy->isFlying());
    EXPECT_EQ(casts, 1);
    EXPECT_NEAR(fairy->getPositionX(), 1.5f * visibleSize().width, 0.01f);
}

TEST_F(FairyTest, TheFirstCurveStaysInTheRightQuarter) {
    FairyPirate* fairy = addFairy();
    ASSERT_TRUE(fairy);
    const engine::Size size = visibleSize();
    fairy->doMagic([] {});
    for (int tick = 0; tick < 120; ++tick) {
        host->tick(1);
        // A cubic curve stays inside the hull of its points: right of 0.75 W once she is in.
        if (tick > 60) {
            EXPECT_GE(fairy->getPositionX(), 0.75f * size.width - 0.01f) << tick;
        }
        // The height is checked from the first tick, as home is already at half the screen's
        // height. To the right there is no limit, because she comes in from 1.5 W.
        EXPECT_GE(fairy->getPositionY(), -0.01f);
        EXPECT_LE(fairy->getPositionY(), size.height + 0.01f);
    }
}

TEST_F(FairyTest, ResetBeforeTheMagicStopsTheFlightWithoutItsCallback) {
    // The moments run from before the first tick to just short of the cast at 2 s.
    const float resetAt[] = {0.0f, 0.5f, 1.0f, 1.99f};
    for (float seconds : resetAt) {
        FairyPirate* fairy = addFairy();
        ASSERT_TRUE(fairy);
        int casts = 0;
        fairy->doMagic([&] { ++casts; });
        runSeconds(seconds);
        fairy->resetFairy();
        EXPECT_FALSE(fairy->isFlying()) << seconds;
        EXPECT_EQ(fairy->getPosition(), fairy->getHome()) << seconds;
        // Three more seconds take even the reset at 0 past the 2 s mark, so a callback left behind
        // would show up in casts.
        runSeconds(3.0f);
        EXPECT_EQ(casts, 0) << "reset at " << seconds;
        EXPECT_EQ(fairy->getPosition(), fairy->getHome()) << seconds;
        fairy->removeFromParent();
    }
}

TEST_F(FairyTest, ResetAfterTheMagicStillReturnsHomeAtOnce) {
    FairyPirate* fairy = addFairy();
    ASSERT_TRUE(fairy);
    int casts = 0;
    fairy->doMagic([&] { ++casts; });
    // At 2.5 s the magic is done and she is on her way back; the reset must neither repeat the
    // cast nor wait for the return.
    runSeconds(2.5f);
    fairy->resetFairy();
    EXPECT_EQ(casts, 1);
    EXPECT_FALSE(fairy->isFlying());
    EXPECT_EQ(fairy->getPosition(), fairy->getHome());
    // A new flight can start at once.
    fairy->doMagic([&] { ++casts; });
    runSeconds(2.1f);
    EXPECT_EQ(casts, 2);
}

TEST_F(FairyTest, SameSeedSameFlight) {
    auto flightAfter = [this](float seconds) {
        // Seeding before each fairy is made gives both flights the same random numbers, so the
        // positions can be compared exactly.
        engine::Random::seed(7);
        FairyPirate* fairy = addFairy();
        fairy->doMagic([] {});
        runSeconds(seconds);
        const Vec2 at = fairy->getPosition();
        fairy->removeFromParent();
        return at;
    };
    EXPECT_EQ(flightAfter(0.7f), flightAfter(0.7f));
}

TEST_F(FairyTest, AngelWithoutItsFilesStillRisesAndLeaves) {
    PirateAngel* angel = PirateAngel::createPirateAngel();
    ASSERT_TRUE(angel);
    // Held so that it can still be asked for its parent once it has removed itself.
    engine::RefPtr<PirateAngel> held(angel);
    scene->addChild(angel, 5);
    angel->setPosition(400.0f, 0.0f);
    angel->runAction(
        engine::Sequence::create({engine::MoveBy::create(2.0f, {0.0f, 1.1f * visibleSize().height}),
                                  engine::RemoveSelf::create()}));
    // The move covers 1.1 H in 2 s at an even pace, so after 1 s she is at 0.55 H. At 2.1 s the
    // move is over and RemoveSelf has run.
    runSeconds(1.0f);
    EXPECT_NEAR(angel->getPositionY(), 0.55f * visibleSize().height, 1.0f);
    runSeconds(1.1f);
    EXPECT_EQ(angel->getParent(), nullptr);
}
