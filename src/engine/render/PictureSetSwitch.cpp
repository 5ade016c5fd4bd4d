#include "engine/render/PictureSetSwitch.h"

#include <SDL.h>

#include "engine/files/AssetFiles.h"
#include "engine/platform/MemoryTuning.h"
#include "engine/render/PictureSet.h"
#include "engine/render/RenderDevice.h"

namespace engine {

PictureSetSwitch& PictureSetSwitch::instance() {
    static PictureSetSwitch instance;
    return instance;
}

void PictureSetSwitch::change(float scale) {
    if (scale == PictureSet::current() && !isChanging()) return;
    cancel();
    PictureSet::use(scale);
    scale_ = scale;
    for (Texture* texture : RenderDevice::instance().textures()) {
        if (!texture->isFromFile() || texture->getScale() == scale) continue;
        textures_.emplace_back(texture);
        names_.push_back(texture->getName());
    }
    decoded_.assign(names_.size(), DecodedPicture{});
    done_ = false;
    stop_ = false;
    AssetFiles::getRoot();  // settled here, before the worker reads it
    worker_ = std::thread([this] {
        for (std::size_t i = 0; i < names_.size() && !stop_; ++i) {
            std::string error;
            decoded_[i] = decodePictureInSet(names_[i], scale_, error);
        }
        // SDL keeps an error text per thread (a picture the set lacks sets it) and frees it only
        // for threads of its own.
        SDL_TLSCleanup();
        done_ = true;
    });
}

bool PictureSetSwitch::poll() {
    if (!isChanging() || !done_) return false;
    swapIn();
    return true;
}

void PictureSetSwitch::finishNow() {
    if (isChanging()) swapIn();
}

void PictureSetSwitch::swapIn() {
    worker_.join();
    GiveBackAtOnce oldPixelsFreed;  // the other set's pictures are not asked for again soon
    for (std::size_t i = 0; i < textures_.size(); ++i) {
        // A picture the set lacks, or one that failed, keeps the pixels it has.
        textures_[i]->replacePixels(decoded_[i]);
        if (decoded_[i].surface) SDL_FreeSurface(decoded_[i].surface);
    }
    textures_.clear();
    names_.clear();
    decoded_.clear();
}

void PictureSetSwitch::cancel() {
    if (!worker_.joinable()) return;
    stop_ = true;
    worker_.join();
    GiveBackAtOnce picturesFreed;
    for (DecodedPicture& picture : decoded_) {
        if (picture.surface) SDL_FreeSurface(picture.surface);
    }
    textures_.clear();
    names_.clear();
    decoded_.clear();
}

}  // namespace engine
