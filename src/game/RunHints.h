#pragma once

#include <array>
#include <string>

#include "data/NewcomerHints.h"
#include "engine/base/Geometry.h"
#include "engine/core/Node.h"
#include "engine/ui/InputHints.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class PirateParrot;
class PlayFieldView;
struct RunEvents;
class RunOverlays;
class RunProgress;

// The hints a newcomer sees in the first minutes of play, each once: a hand showing the throw
// on the first island until he has thrown a few times; "touch the parrot" while the first parrot
// with a weapon is on the screen (on the first island that parrot also waits a few seconds
// within the rope's reach); the attack button pulsing with "Strike!" until it is first used; and
// what fills the rum bar when it first runs low. None of them stops play or takes a touch. Each
// is stored as shown when it is done (NewcomerHints), so a returning player sees none of them.
// Lives as a child of the play scene, under its overlays, so that pausing the run pauses it.
class RunHints : public engine::Node {
public:
    // Throws that teach the throw: after the third the hand goes.
    static constexpr int kThrowsToLearn = 3;
    // How long the first island's weapon parrot waits within reach, and how long the rum hint
    // stays up.
    static constexpr float kParrotHoverSeconds = 8.0f;
    static constexpr float kRumHintSeconds = 5.0f;

    // field: the play field the parrots fly over, the captain and whether the run is lost;
    // events: the throws, strikes, pickups and rum the hints end on; progress: which island is
    // played; overlays: the HUD whose buttons and bars the hints point at; visible: the screen.
    static RunHints* createRunHints(PlayFieldView& field, RunEvents& events,
                                    const RunProgress& progress, const RunOverlays& overlays,
                                    engine::Size visible);
    bool initRunHints(PlayFieldView& field, RunEvents& events, const RunProgress& progress,
                      const RunOverlays& overlays, engine::Size visible);

    void update(float dt) override;

    // What a test sees: which hint is up now.
    bool isThrowHintShown() const;
    bool isParrotHintShown() const;
    bool isStrikeHintShown() const;
    bool isRumHintShown() const;
    // The caption in the middle of the screen (the throw, parrot or rum hint), or null.
    engine::Label* getCaption() const { return caption_; }
    engine::Label* getStrikeLabel() const { return strikeLabel_; }

    RunHints() = default;

private:
    void onThrown();
    void onStruck();
    void onWeaponTaken();
    void onRumLow();

    void updateParrotHint(float dt);
    void updateStrikeHint();
    // "Strike!" over the key or button that strikes, named for the device in use.
    static std::string strikeText();
    // The middle caption shows the most urgent hint up: the parrot, then the rum, then the throw.
    void refreshCaption();
    void endThrowHint();
    void endParrotHint();
    void endStrikeHint();
    void endRumHint();

    PirateParrot* findWeaponParrot() const;
    // The parrot's load, where it is in this node's space.
    engine::Vec2 loadPosition(const PirateParrot* parrot) const;

    // What the store says was shown, read once when the run starts: the hints ask every tick,
    // and a store read each time would be a database query on the play tick.
    bool seen(NewcomerHints::Hint hint) const;
    void markSeen(NewcomerHints::Hint hint);

    // The play scene's parts, which outlive this child of the scene.
    PlayFieldView* field_ = nullptr;
    const RunProgress* progress_ = nullptr;
    const RunOverlays* overlays_ = nullptr;
    std::array<bool, 4> seen_{};
    engine::Size visible_;
    engine::Label* caption_ = nullptr;
    engine::Sprite* throwHand_ = nullptr;
    engine::Sprite* parrotHand_ = nullptr;
    engine::Sprite* rumHand_ = nullptr;
    engine::Sprite* strikeRing_ = nullptr;
    engine::Label* strikeLabel_ = nullptr;
    // The strike label names the device last used; it is redrawn only when that changes.
    engine::InputHintWatch strikeKeyWatch_;

    bool throwUp_ = false;
    int throws_ = 0;
    bool parrotUp_ = false;
    // The first island's weapon parrot waits for a newcomer; a pointer only to know it again
    // among the scene's children, never followed unless it is found there.
    bool parrotMayHover_ = false;
    const PirateParrot* hoveringParrot_ = nullptr;
    float hoverLeft_ = 0.0f;
    bool strikeUp_ = false;
    bool rumUp_ = false;
    float rumLeft_ = 0.0f;
};
