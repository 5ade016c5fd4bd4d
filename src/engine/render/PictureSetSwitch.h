#pragma once

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/render/DecodedPicture.h"
#include "engine/render/Texture.h"

namespace engine {

// Moves the pictures loaded from files to another picture set (see PictureSet) without a
// hitch: the new set's files are decoded on a worker thread while the old pixels are still
// drawn, and every picture takes its new pixels at once on the main thread when all are ready.
// Pictures loaded after the change already come from the new set.
class PictureSetSwitch {
public:
    static PictureSetSwitch& instance();
    ~PictureSetSwitch() { cancel(); }

    // Starts moving to the set of this scale (nothing to do when that is the set in use and no
    // move is under way).
    void change(float scale);
    // On the main thread, once a frame: hands the decoded pixels to their pictures once the
    // worker is done. True when it did (the pictures are now at the new scale).
    bool poll();
    // Waits for the worker and hands the pixels over now.
    void finishNow();
    bool isChanging() const { return worker_.joinable(); }
    // Stops the worker and drops what it decoded; the pictures keep their pixels.
    void cancel();

private:
    PictureSetSwitch() = default;
    void swapIn();

    std::vector<RefPtr<Texture>> textures_;
    std::vector<std::string> names_;
    std::vector<DecodedPicture> decoded_;
    float scale_ = 1.0f;
    std::thread worker_;
    std::atomic<bool> done_{false};
    std::atomic<bool> stop_{false};
};

}  // namespace engine
