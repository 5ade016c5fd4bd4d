// The scenery of the play field and its short-lived effects: background, boat,
// waves, clouds, decorations, blood and water drops, splashes and explosions.
#include "game/SeaEffects.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/base/FormatPath.h"
#include "engine/base/Random.h"
#include "engine/core/Node.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsShape.h"
#include "engine/render/Sprite.h"
#include "game/Captain.h"
#include "game/InfiniteWave.h"
#include "game/PlayLayers.h"
#include "game/RunProgress.h"
#include "objects/GameTags.h"

namespace {

// Drops fly through everything: they touch nothing and report nothing.
engine::PhysicsBody* createDropCircle(engine::Sprite* sprite) {
    // The radius is half the shorter side, so the circle stays within the picture: a 20 by 30 drop
    // gets radius 10. Null comes back when no body can be made.
    engine::Size size = sprite->getContentSize();
    engine::PhysicsBody* body = engine::PhysicsBody::createCircle(
        std::min(size.width, size.height) / 2.0f, engine::PhysicsMaterial{1.0f, 1.0f, 1.0f});
    if (!body) return nullptr;
    body->setContactTestBitmask(0);
    body->setCollisionBitmask(0);
    body->setMass(0.0f);
    return body;
}

// A forever-repeated pair of moves between two points, 1 s each.
engine::Action* swayBetween(engine::Vec2 first, engine::Vec2 second) {
    // Both ends are absolute places, so the sway cannot creep away however long it runs. One round
    // takes 2 s.
    return engine::RepeatForever::create(engine::Sequence::create(
        {engine::MoveTo::create(1.0f, first), engine::MoveTo::create(1.0f, second)}));
}

// The clouds are one white set for every sky; they take on the light of the level's sky: the
// pink of the dusk and the indigo of the night, where white ones would glow.
engine::Color3B cloudTint(int level) {
    // The default white leaves the picture's own colours as they are, so a level without a tint
    // here shows plain clouds.
    switch (level) {
        case 2:
            return {251, 230, 241};
        case 3:
            return {104, 98, 164};
        default:
            return {255, 255, 255};
    }
}

// Gives zero velocity when there is no captain or he has no body, so blood can be thrown without
// further checks.
engine::Vec2 captainVelocity(Captain* captain) {
    if (!captain) return {};
    auto* body = static_cast<engine::PhysicsBody*>(captain->getPhysicsBody());
    return body ? body->getVelocity() : engine::Vec2{};
}

}  // namespace

// The scene and the progress are kept as references and must outlive this object. The level is
// read from the progress at each use, so later clouds and decorations follow a change of level,
// while the background and waves keep the one they were built with.
SeaEffects::SeaEffects(engine::Node& scene, const RunProgress& progress, engine::Size size,
                       engine::Vec2 origin)
    : scene_(scene), progress_(progress), visibleSize(size), visibleOrigin(origin) {}

void SeaEffects::setupEnvironment() {
    addBackground();
    // The rope hangs from the boat, so a missing picture still leaves an (invisible) boat.
    boat = engine::Sprite::create("images/Environment/boat.png");
    if (!boat) boat = engine::Sprite::create();
    // The waves must come before the boat, because the height of the back wave decides where the
    // boat floats.
    const float backWaveY = addWaves();
    placeBoat(backWaveY);
}

std::string SeaEffects::backgroundPicture(int level) {
    return engine::formatPath("images/Environment/background%d.png", level);
}

void SeaEffects::addBackground() {
    const float W = visibleSize.width;
    const float H = visibleSize.height;
    // Without a picture for the level the field simply has no background; the rest of the scenery
    // is still built.
    if (engine::Sprite* background =
            engine::Sprite::create(backgroundPicture(progress_.getLevel()))) {
        background->setPosition(visibleOrigin.x + W / 2.0f, visibleOrigin.y + H / 2.0f);
        scene_.addChild(background, play_layers::kBackground);
    }
}

// Three swaying waves, each a sixth of its height above the one in front; the front one is the
// sea surface that makes the captain splash. Returns the back wave's height, where the boat
// floats.
float SeaEffects::addWaves() {
    const float W = visibleSize.width;
    const float ox = visibleOrigin.x;
    const float oy = visibleOrigin.y;
    const int level = progress_.getLevel();
    InfiniteWave* frontWave = InfiniteWave::createInfiniteWave(1, level);
    InfiniteWave* middleWave = InfiniteWave::createInfiniteWave(2, level);
    InfiniteWave* backWave = InfiniteWave::createInfiniteWave(3, level);

    // Each height falls back to that of the wave in front, and at last to the bottom of the view,
    // so the boat gets a usable height even if a wave cannot be made.
    float frontY = oy;
    if (frontWave) {
        engine::Size size = frontWave->getContentSize();
        // With an origin at 0 and all waves 120 high, the front wave lies at 20, the middle one at
        // 40 and the back one at 60.
        engine::Vec2 position{W / 2.0f + ox, oy + size.height / 6.0f};
        frontWave->setPosition(position);
        frontWave->runAction(
            swayBetween(position + engine::Vec2{size.width / 100.0f, 0.0f}, position));
        scene_.addChild(frontWave, play_layers::kFront, TagWave);
        // The sea surface: touching it makes the captain splash.
        if (engine::PhysicsBody* body =
                engine::PhysicsBody::createBox(size, engine::PhysicsMaterial{1.0f, 1.0f, 1.0f})) {
            // A body that is not dynamic is left alone by gravity, so the sea stays where its sway
            // puts it. The empty collision mask lets the captain sink through the surface, while
            // the contact mask still reports his touch.
            body->setDynamic(false);
            body->setMass(0.0f);
            body->setContactTestBitmask(CategoryCaptain);
            body->setCollisionBitmask(0);
            frontWave->setPhysicsBody(body);
        }
        frontY = position.y;
    }

    float middleY = frontY;
    float middleHeight = 0.0f;
    if (middleWave) {
        engine::Size size = middleWave->getContentSize();
        engine::Vec2 position{W / 2.0f + ox - 100.0f, frontY + size.height / 6.0f};
        middleWave->setPosition(position);
        // This wave heaves up and down by a tenth of its height, while the other two slide
        // sideways by a hundredth of their width.
        middleWave->runAction(
            swayBetween(position, position + engine::Vec2{0.0f, size.height / 10.0f}));
        scene_.addChild(middleWave, play_layers::kPlay);
        middleY = position.y;
        middleHeight = size.height;
    }

    float backY = middleY;
    if (backWave) {
        engine::Size size = backWave->getContentSize();
        // The step up to the back wave uses the middle wave's height. If there is no middle wave,
        // that height is 0 and the back wave lies level with the front one.
        engine::Vec2 position{W / 2.0f + ox, middleY + middleHeight / 6.0f};
        backWave->setPosition(position);
        backWave->runAction(
            swayBetween(position, position + engine::Vec2{size.width / 100.0f, 0.0f}));
        scene_.addChild(backWave, play_layers::kBackWave);
        backY = position.y;
    }
    return backY;
}

// The boat rocks on the back wave at the left, its flag and its crew aboard.
void SeaEffects::placeBoat(float backWaveY) {
    const float ox = visibleOrigin.x;
    engine::Size boatSize = boat->getContentSize();
    engine::Vec2 boatPosition{ox + boatSize.width / 2.0f - 20.0f,
                              backWaveY + boatSize.height / 3.0f};
    boat->setPosition(boatPosition);
    // Two movements run side by side: a 2 s bob by a fiftieth of the boat's height and a 4 s tilt
    // to 4 degrees and back. The bob names absolute places, so the boat must already stand at
    // boatPosition.
    boat->runAction(engine::RepeatForever::create(engine::Spawn::create(
        {engine::Sequence::create(
             {engine::MoveTo::create(1.0f, boatPosition),
              engine::MoveTo::create(1.0f,
                                     boatPosition + engine::Vec2{0.0f, boatSize.height / 50.0f})}),
         engine::Sequence::create(
             {engine::RotateTo::create(2.0f, 4.0f), engine::RotateTo::create(2.0f, 0.0f)})})));
    scene_.addChild(boat, play_layers::kBoat);

    if (engine::Sprite* flag = engine::Sprite::create("images/Environment/flag.png")) {
        engine::Size size = flag->getContentSize();
        // A child's position counts from the boat's own corner, so the flag's foot sits at half
        // the boat's height and it moves with the boat.
        flag->setPosition(size.width / 2.0f, boatSize.height / 2.0f + size.height / 2.0f);
        boat->addChild(flag, -1);
    }
    if (engine::Sprite* pirate = engine::Sprite::create("images/Environment/pirate1.png")) {
        float height = pirate->getContentSize().height;
        pirate->setPosition(boatPosition +
                            engine::Vec2{0.0f, boatSize.height / 3.0f + height / 2.0f});
        boat->addChild(pirate, -1);
    }
    if (engine::Sprite* pirate = engine::Sprite::create("images/Environment/pirate2.png")) {
        float height = pirate->getContentSize().height;
        pirate->setPosition(boatPosition + engine::Vec2{-boatSize.width / 3.0f,
                                                        boatSize.height / 4.0f + height / 2.0f});
        boat->addChild(pirate, -1);
    }
}

// A cloud comes on the tick in which the whole second turns to a multiple of 3. With dt 0.02 and
// the clock at 3.01, the second goes from 2 to 3 and a cloud is made; at 3.03 it was 3 already and
// nothing happens. The clock must have been advanced by this same dt beforehand. The start does
// not count, so the first cloud comes at 3 s.
void SeaEffects::addClouds(float dt) {
    const int now = static_cast<int>(elapsed);
    const int before = static_cast<int>(elapsed - dt);
    if (now % 3 != 0 || before % 3 == 0) return;

    const float W = visibleSize.width;
    const float H = visibleSize.height;
    engine::Sprite* cloud = engine::Sprite::create(
        engine::formatPath("images/Environment/cloud%d.png", engine::Random::integer(1, 3)));
    // Drawn before the picture is checked, so a missing picture uses up as many random numbers as
    // a present one.
    const float height = engine::Random::real(H / 3.0f, H);
    if (!cloud) return;
    cloud->setColor(cloudTint(progress_.getLevel()));
    const float width = cloud->getContentSize().width;
    const float y = visibleOrigin.y + height;
    // The cloud starts wholly outside the right edge and ends wholly outside the left one, so it
    // is never seen to appear or vanish. It removes itself after 25 s.
    cloud->setPosition(visibleOrigin.x + W + width, y);
    cloud->runAction(
        engine::Sequence::create({engine::MoveTo::create(25.0f, {visibleOrigin.x - width, y}),
                                  engine::RemoveSelf::create()}));
    scene_.addChild(cloud, play_layers::kBackground);
}

void SeaEffects::addRandomDecoration(float dt, bool gameOver) {
    if (gameOver) return;
    // The same test for a new second as for the clouds, with 20 in place of 3: a decoration comes
    // as the clock passes 20, 40, 60 and so on.
    const int now = static_cast<int>(elapsed);
    const int before = static_cast<int>(elapsed - dt);
    if (now % 20 != 0 || before % 20 == 0) return;

    engine::Sprite* decoration = engine::Sprite::create(engine::formatPath(
        "images/Decorations/deco%d-%d.png", progress_.getLevel(), engine::Random::integer(2, 5)));
    if (!decoration) return;
    // It starts a fifth of the width past the right edge. With a width of 1000 it goes from 1200
    // to -300 during the 15 s drift of animateDecoration.
    decoration->setPosition(1.2f * visibleSize.width, 0.25f * visibleSize.height);
    animateDecoration(decoration, true);
    scene_.addChild(decoration, play_layers::kBackWave);
}

// Bob and drift are both relative moves, so they can run on one sprite together. The bob's steps,
// 20 up, 40 down and 20 up, add up to 0 and leave the height unchanged. The sprite leaves the
// scene after 15 s, so a caller must not count on it beyond that.
void SeaEffects::animateDecoration(engine::Sprite* sprite, bool bobbing) {
    if (!sprite) return;
    if (bobbing) {
        sprite->runAction(engine::RepeatForever::create(
            engine::Sequence::create({engine::MoveBy::create(1.0f, {0.0f, 20.0f}),
                                      engine::MoveBy::create(1.0f, {0.0f, -40.0f}),
                                      engine::MoveBy::create(1.0f, {0.0f, 20.0f})})));
    }
    sprite->runAction(
        engine::Sequence::create({engine::MoveBy::create(15.0f, {-1.5f * visibleSize.width, 0.0f}),
                                  engine::RemoveSelf::create()}));
}

void SeaEffects::refreshDropEffects() {
    // The fallen drops are gathered first and removed in a second loop, because erasing from drops
    // while walking through it would upset the walk.
    std::vector<engine::Sprite*> fallen;
    for (engine::Sprite* drop : drops) {
        if (drop->getPositionY() < 0.0f) fallen.push_back(drop);
    }
    for (engine::Sprite* drop : fallen) {
        drop->removeFromParent();
        drops.eraseObject(drop);
    }
}

void SeaEffects::updateBleeding(float dt) {
    if (bleedTicks <= 0) return;
    // A step is taken when the tenth of a second changes between odd and even: from 2.08 to 2.11
    // the tenth goes from 0 to 1 and the captain bleeds once. At ordinary frame rates that makes
    // ten steps a second, so 15 ticks last about 1.5 s.
    if (getTenth(elapsed) % 2 == getTenth(elapsed - dt) % 2) return;
    engine::Vec2 at = captain ? captain->getPosition() : engine::Vec2{};
    // Only a bleeding that reaches exactly 15 gets the burst, so one started with fewer ticks has
    // just the trickle. The test must stand before the countdown below.
    if (bleedTicks == 15) bloodBurst(at);
    bleed(at);
    bleedTicks -= 1;
}

// The new drop belongs to no scene yet and is not in drops; the caller has to add it to both, or
// it is neither shown nor swept.
engine::Sprite* SeaEffects::createBloodDrop() {
    engine::Sprite* drop = engine::Sprite::create(
        engine::formatPath("images/Drops/bloodDrop%d.png", engine::Random::integer(1, 3)));
    if (!drop) return nullptr;
    drop->setPhysicsBody(createDropCircle(drop));
    return drop;
}

void SeaEffects::bleed(engine::Vec2 position) {
    // Above five lives no blood trickles, though updateBleeding still counts its ticks down.
    if (!captain || captain->getLifesLeft() > 5) return;
    const engine::Vec2 captainSpeed = captainVelocity(captain);
    const int count = engine::Random::integer(5, 7);
    for (int i = 0; i < count; ++i) {
        engine::Sprite* drop = createBloodDrop();
        const float spread = engine::Random::real(-0.1f, 0.1f);
        if (!drop) continue;
        // The drops take on a little of the captain's motion: at a speed of (100, -200) they get
        // between -10 and 10 sideways and -40 upwards, so they fall with him.
        const engine::Vec2 velocity{spread * captainSpeed.x, 0.2f * captainSpeed.y};
        scene_.addChild(drop, play_layers::kPlay);
        drop->setPosition(position);
        drop->setRotation(velocity.x < 0.0f ? 120.0f : 60.0f);
        if (auto* body = static_cast<engine::PhysicsBody*>(drop->getPhysicsBody())) {
            body->setVelocity(velocity);
        }
        drops.pushBack(drop);
    }
}

void SeaEffects::bloodBurst(engine::Vec2 position) {
    // The ring starts on the captain, wherever the hurt was reported.
    const engine::Vec2 centre = captain ? captain->getPosition() : position;
    const float H = visibleSize.height;
    for (int i = 0; i < 36; ++i) {
        engine::Sprite* drop = engine::Sprite::create(
            engine::formatPath("images/Drops/bloodDrop%d.png", engine::Random::integer(1, 3)));
        // Each drop has its own speed, between a tenth and half of the view's height per second,
        // so the ring spreads unevenly.
        const float speed = engine::Random::real(0.1f * H, 0.5f * H);
        if (!drop) continue;
        engine::PhysicsBody* body = engine::PhysicsBody::createBox(drop->getContentSize());
        if (body) {
            body->setCollisionBitmask(0);
            drop->setPhysicsBody(body);
        }
        // The 36 drops leave 10 degrees apart and close the circle. Drop 9 has an angle of 90
        // degrees and flies straight up, with its picture turned by -90.
        const float angle = 10.0f * i * engine::kPi / 180.0f;
        drop->setPosition(centre);
        drop->setRotation(-10.0f * i);
        scene_.addChild(drop, play_layers::kPlay);
        if (body) body->setVelocity({std::cos(angle) * speed, std::sin(angle) * speed});
        drops.pushBack(drop);
    }
}

// Throws 3 to 5 drops up at one view height per second, each with up to a fifth of that to either
// side. They join drops, so refreshDropEffects removes them once they fall below 0.
void SeaEffects::waterSplash(engine::Vec2 position) {
    const float H = visibleSize.height;
    const int count = engine::Random::integer(3, 5);
    for (int i = 0; i < count; ++i) {
        engine::Sprite* drop = engine::Sprite::create(
            engine::formatPath("images/Drops/waterDrop%d.png", engine::Random::integer(1, 3)));
        const float sideways = engine::Random::real(-H / 5.0f, H / 5.0f);
        if (!drop) continue;
        engine::PhysicsBody* body = createDropCircle(drop);
        drop->setPhysicsBody(body);
        scene_.addChild(drop, play_layers::kPlay);
        drop->setPosition(position);
        drop->setRotation(sideways < 0.0f ? 150.0f : -150.0f);
        if (body) body->setVelocity({sideways, H});
        drops.pushBack(drop);
    }
}

void SeaEffects::splashWater() {
    // The point {0, 0} means that no splash is waiting. Putting it back after the splash makes one
    // touch splash once; of several touches before a tick, the last one counts.
    if (splashPoint.x == 0.0f && splashPoint.y == 0.0f) return;
    waterSplash(splashPoint);
    splashPoint = {0.0f, 0.0f};
}

void SeaEffects::createExplosion(engine::Vec2 position) {
    engine::Sprite* explosion = engine::Sprite::create("images/Effects/explosion.png");
    if (!explosion) return;
    explosion->setPosition(position);
    explosion->setScale(0.1f);
    // The picture grows from a tenth to full size, fades and removes itself, all within 0.4 s, so
    // it needs no place in a list.
    explosion->runAction(
        engine::Sequence::create({engine::ScaleTo::create(0.2f, 1.0f),
                                  engine::FadeOut::create(0.2f), engine::RemoveSelf::create()}));
    scene_.addChild(explosion, play_layers::kFront);
}

// Gives the first digit after the decimal point, cut off and not rounded: 12.37 becomes 123 and
// then 3.
int SeaEffects::getTenth(float t) {
    return static_cast<int>(t * 10.0f) % 10;
}
