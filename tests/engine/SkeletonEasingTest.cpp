/*
 * Checks the easing curves and the sampling of key tracks against numbers small enough to follow
 * by hand. An easing kind is looked up by name, put into a KeyEasing and asked for its value at
 * some t. The track tests go one level up, where sampleTrack finds the keys around a time and
 * blends between them with the easing stored in a key.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/skeleton/Easing.h"
#include "engine/skeleton/Timeline.h"

using namespace engine;

namespace {

struct EaseCase {
    const char* name;
    float t;
    float expected;
};

// Reference values worked out by hand from the curves' formulas.
const EaseCase kEaseCases[] = {
    {"linear", 0.25f, 0.25f},       {"step", 0.5f, 0.0f},
    {"step", 0.999f, 0.0f},         {"quadIn", 0.5f, 0.25f},
    {"quadOut", 0.5f, 0.75f},       {"quadInOut", 0.25f, 0.125f},
    {"quadInOut", 0.75f, 0.875f},   {"cubicIn", 0.5f, 0.125f},
    {"cubicOut", 0.5f, 0.875f},     {"cubicInOut", 0.25f, 0.0625f},
    {"cubicInOut", 0.75f, 0.9375f}, {"sineIn", 0.5f, 0.2928932f},
    {"sineOut", 0.5f, 0.7071068f},  {"sineInOut", 0.25f, 0.1464466f},
    {"sineInOut", 0.5f, 0.5f},      {"backIn", 0.5f, -0.0876975f},
    {"backOut", 0.5f, 1.0876975f},
};

TEST(SkeletonEasing, EveryKindAtKeyTimes) {
    for (const EaseCase& c : kEaseCases) {
        std::optional<EaseKind> kind = KeyEasing::kindFromName(c.name);
        ASSERT_TRUE(kind) << c.name;
        KeyEasing ease{*kind};
        // backIn dips below 0 and backOut climbs above 1 half way, so a result clamped to 0..1
        // would fail here.
        EXPECT_NEAR(ease.apply(c.t), c.expected, 1e-5f) << c.name << " at " << c.t;
    }
}

TEST(SkeletonEasing, EveryKindStartsAtZeroAndEndsAtOne) {
    for (const char* name :
         {"linear", "step", "quadIn", "quadOut", "quadInOut", "cubicIn", "cubicOut", "cubicInOut",
          "sineIn", "sineOut", "sineInOut", "backIn", "backOut", "curve"}) {
        std::optional<EaseKind> kind = KeyEasing::kindFromName(name);
        ASSERT_TRUE(kind) << name;
        // The four numbers are x1, y1, x2, y2 of a curve. Every kind gets them, and the named
        // kinds must still start at 0 and end at 1.
        KeyEasing ease{*kind, 0.3f, 0.9f, 0.6f, 0.2f};
        EXPECT_NEAR(ease.apply(0.0f), 0.0f, 1e-5f) << name;
        EXPECT_NEAR(ease.apply(1.0f), 1.0f, 1e-5f) << name;
        EXPECT_STREQ(KeyEasing::nameOf(*kind), name);
    }
    EXPECT_FALSE(KeyEasing::kindFromName("wobble"));
}

TEST(SkeletonEasing, CurveFollowsItsControlPoints) {
    // The straight curve is linear; the usual "ease" curve (0.25, 0.1, 0.25, 1) is about
    // 0.8024 half way.
    KeyEasing straight{EaseKind::Curve, 0.25f, 0.25f, 0.75f, 0.75f};
    for (float t : {0.1f, 0.5f, 0.9f}) EXPECT_NEAR(straight.apply(t), t, 1e-4f);
    KeyEasing ease{EaseKind::Curve, 0.25f, 0.1f, 0.25f, 1.0f};
    EXPECT_NEAR(ease.apply(0.5f), 0.8024f, 1e-3f);
    // Flat control points (x1 = x2 = 0) must not stall the solver.
    KeyEasing steep{EaseKind::Curve, 0.0f, 1.0f, 0.0f, 1.0f};
    // With these points x = s^3 and y = 1 - (1 - s)^3, so t = 0.01 gives s of about 0.215 and a
    // value near 0.52.
    EXPECT_GT(steep.apply(0.01f), 0.1f);
    EXPECT_LE(steep.apply(0.5f), 1.0f + 1e-5f);
}

TEST(SkeletonTimeline, HoldsOutsideItsKeysAndEasesBetweenThem) {
    std::vector<ScalarKey> keys = {{0.2f, 10.0f, {EaseKind::Linear}},
                                   {0.6f, 30.0f, {EaseKind::QuadIn}},
                                   {1.0f, 70.0f, {EaseKind::Linear}}};
    EXPECT_FLOAT_EQ(sampleTrack(keys, 0.0f, -1.0f), 10.0f);
    // Half way from 0.2 to 0.6 gives 10 + 0.5 * 20 = 20. From 0.6 on, the earlier key's quadIn
    // shapes the span: 30 + 0.25 * 40 = 40.
    EXPECT_FLOAT_EQ(sampleTrack(keys, 0.4f, -1.0f), 20.0f);
    EXPECT_FLOAT_EQ(sampleTrack(keys, 0.6f, -1.0f), 30.0f);
    EXPECT_FLOAT_EQ(sampleTrack(keys, 0.8f, -1.0f), 40.0f);  // quadIn half way: a quarter
    EXPECT_FLOAT_EQ(sampleTrack(keys, 1.5f, -1.0f), 70.0f);
    EXPECT_FLOAT_EQ(sampleTrack(std::vector<ScalarKey>{}, 0.5f, -1.0f), -1.0f);

    // Two keys at the same time make a jump, taken at that time.
    std::vector<PairKey> jump = {{0.0f, 0.0f, 0.0f, {}},
                                 {0.5f, 1.0f, 1.0f, {}},
                                 {0.5f, 5.0f, 6.0f, {}},
                                 {1.0f, 5.0f, 6.0f, {}}};
    EXPECT_FLOAT_EQ(sampleTrack(jump, 0.25f, {}).x, 0.5f);
    EXPECT_FLOAT_EQ(sampleTrack(jump, 0.5f, {}).y, 6.0f);

    std::vector<PictureKey> pictures = {{0.3f, 1}, {0.6f, -1}};
    // Picture keys do not reach back: before the first one the fallback 7 holds, where a scalar
    // track gives its first key's value.
    EXPECT_EQ(sampleTrack(pictures, 0.1f, 7), 7);
    EXPECT_EQ(sampleTrack(pictures, 0.3f, 7), 1);
    EXPECT_EQ(sampleTrack(pictures, 0.59f, 7), 1);
    EXPECT_EQ(sampleTrack(pictures, 0.6f, 7), -1);
}

}  // namespace
