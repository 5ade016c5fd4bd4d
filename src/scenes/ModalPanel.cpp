#include "scenes/ModalPanel.h"

#include "engine/core/Scene.h"
#include "engine/core/Stage.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/input/TouchListener.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/KeyboardNavigation.h"
#include "scenes/ShellKit.h"

using namespace engine;
using namespace shell_kit;

namespace {
constexpr const char* kDim = "images/UI/PauseMenu/colorLayer.png";
constexpr const char* kTextButton = "images/Store/buyButton.png";
}  // namespace

bool ModalPanel::initModalPanel(const std::string& backdropPicture) {
    if (!init()) return false;
    const Size visible = Stage::instance().getVisibleSize();
    dim_ = makeSprite(kDim);
    addChild(dim_, -1);

    backdrop_ = makeSprite(backdropPicture);
    // Never taller than the screen, with a little room above and below.
    const float height = backdrop_->getContentSize().height;
    // On a screen 1000 high, a picture 1200 high gets 940 / 1200, about 0.78, while a small one
    // stays at 1. The check on height avoids dividing by zero.
    if (height > 0.0f) backdrop_->setScale(std::min(1.0f, 0.94f * visible.height / height));
    addChild(backdrop_);

    navigation_ = KeyboardNavigation::create();
    if (!navigation_) return false;
    navigation_->setBackAction([this] { close(); });
    addChild(navigation_);

    blocker_ = TouchListener::create();
    if (!blocker_) return false;
    // The panel's buttons are above this node and hear their touches first; the rest stops here.
    blocker_->onTouchBegan = [](const Touch&) { return true; };
    return true;
}

Button* ModalPanel::makeTextButton(const std::string& title, std::function<void()> action) {
    Button* button = makeButton(kTextButton);
    button->setTitleFontName(kGameFont);
    button->setTitleFontSize(64.0f);
    button->setTitleText(title);
    onPressAndRelease(button, std::move(action));
    return button;
}

void ModalPanel::open(Node* scene, KeyboardNavigation* below, int z) {
    if (!scene || isOpen()) return;
    const Size laidOut = scene->getContentSize();
    setPosition(0.5f * laidOut.width, 0.5f * laidOut.height);
    // The dimming covers the whole window, also the bars beside a scene laid out before the
    // window changed shape.
    Rect frame{0.0f, 0.0f, laidOut.width, laidOut.height};
    if (auto* shown = dynamic_cast<Scene*>(scene)) frame = shown->getFrameRect();
    const Size dimSize = dim_->getContentSize();
    if (dimSize.width > 0 && dimSize.height > 0) {
        dim_->setScaleX(frame.size.width / dimSize.width);
        dim_->setScaleY(frame.size.height / dimSize.height);
        dim_->setPosition(frame.origin + Vec2{frame.size.width, frame.size.height} * 0.5f -
                          getPosition());
    }
    below_ = below;
    if (below_) below_->setEnabled(false);
    scene->addChild(this, z);
    // Whatever was focused when it last closed, it opens on the same button: Enter right after
    // opening always means the same thing.
    navigation_->focus(openingFocus_ ? openingFocus_ : navigation_->getMainButton());
    TouchDispatcher::instance().addListener(blocker_.get(), this);
}

void ModalPanel::close() {
    if (!isOpen()) return;
    // Leaving the parent may release the last reference to the panel; this one keeps it alive
    // until the callback has returned.
    RefPtr<ModalPanel> keep(this);
    TouchDispatcher::instance().removeListener(blocker_.get());
    removeFromParent();
    if (below_) below_->setEnabled(true);
    below_ = nullptr;
    // The panel has no parent and below_ is null by now, so the callback can open it again.
    if (onClosed) onClosed();
}
