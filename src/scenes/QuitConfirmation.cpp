#include "scenes/QuitConfirmation.h"

#include "data/TolvanI18n.h"
#include "engine/core/Stage.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/KeyboardNavigation.h"
#include "ui/ShellKit.h"

using namespace engine;
using namespace shell_kit;

namespace {
constexpr Color4B kTitleRed{142, 1, 11, 255};
}  // namespace

QuitConfirmation* QuitConfirmation::createQuitConfirmation() {
    return createWith<QuitConfirmation>(
        [](QuitConfirmation* panel) { return panel->initQuitConfirmation(); });
}

bool QuitConfirmation::initQuitConfirmation() {
    if (!initModalPanel("images/UI/Settings/panel.png")) return false;
    Sprite* panel = getBackdrop();
    // A little over half the settings panel is enough for one question; the question and
    // the buttons keep their full size, on the panel node around its centre.
    panel->setScale(panel->getScale() * 0.62f);
    const Size size = panel->getContentSize() * panel->getScale();

    question = makeLabel(TolvanI18n::tr("quitQuestion"), 90.0f);
    question->setTextColor(kTitleRed);
    question->setPosition(0.0f, 0.13f * size.height);
    if (question->getContentSize().width > 0.8f * size.width) {
        question->setScale(0.8f * size.width / question->getContentSize().width);
    }
    addChild(question, 2);

    yesButton = makeTextButton(TolvanI18n::tr("yes"), [] { Stage::instance().end(); });
    yesButton->setPosition(-0.22f * size.width, -0.2f * size.height);
    addChild(yesButton, 2);
    noButton = makeTextButton(TolvanI18n::tr("no"), [this] { close(); });
    noButton->setPosition(0.22f * size.width, -0.2f * size.height);
    addChild(noButton, 2);

    // Staying is what Enter does unless the player moves to yes: leaving is never an accident.
    getNavigation()->addRow({yesButton, noButton});
    getNavigation()->setMainButton(noButton);
    return true;
}
