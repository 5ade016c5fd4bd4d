#include "engine/render/PictureLoader.h"

#include <SDL.h>

#include <algorithm>

#include "engine/platform/MemoryTuning.h"

namespace engine {

int PictureLoader::workerCount() {
#ifdef __EMSCRIPTEN__
    // A browser's worker reads files through the page's thread, which would be waiting for it
    // in take(): there every picture is decoded where it is taken.
    return 0;
#else
    return std::clamp(SDL_GetCPUCount() - 1, 1, 3);
#endif
}

void PictureLoader::queue(const std::vector<std::string>& assetPaths) {
    {
        std::lock_guard<std::mutex> hold(lock_);
        for (const std::string& path : assetPaths) {
            if (path.empty() || entries_.count(path)) continue;
            entries_.emplace(path, Entry{});
            order_.push_back(path);
        }
        if (order_.empty()) return;
        // Clears what an earlier cancel left set; otherwise the new workers would quit at once.
        stopping_ = false;
        while (static_cast<int>(workers_.size()) < workerCount()) {
            workers_.emplace_back([this] { work(); });
        }
    }
    wake_.notify_all();
}

bool PictureLoader::isQueued(const std::string& assetPath) const {
    std::lock_guard<std::mutex> hold(lock_);
    return entries_.count(assetPath) != 0;
}

void PictureLoader::drop(const std::string& assetPath) {
    std::lock_guard<std::mutex> hold(lock_);
    auto found = entries_.find(assetPath);
    if (found == entries_.end()) return;
    // A worker decoding it finds the entry gone and frees what it made.
    if (found->second.picture.surface) {
        GiveBackAtOnce pictureFreed;
        SDL_FreeSurface(found->second.picture.surface);
    }
    entries_.erase(found);
}

bool PictureLoader::take(const std::string& assetPath, DecodedPicture& picture,
                         std::string& error) {
    std::unique_lock<std::mutex> hold(lock_);
    auto found = entries_.find(assetPath);
    if (found == entries_.end()) return false;
    if (found->second.state == State::Waiting) {
        // Nobody has started on it: quicker to decode it here than to wait behind the queue.
        found->second.state = State::Decoding;
        // The path is still in order_, but a worker that pops it sees Decoding and skips it.
        hold.unlock();
        picture = decodePicture(assetPath, error);
        hold.lock();
        entries_.erase(assetPath);
        return true;
    }
    finished_.wait(hold, [&] {
        // Looked up afresh on each wake-up, since cancel may have erased the entry during the
        // wait.
        auto entry = entries_.find(assetPath);
        return entry == entries_.end() || entry->second.state == State::Done;
    });
    found = entries_.find(assetPath);
    if (found == entries_.end()) return false;  // cancelled meanwhile
    // The surface now belongs to the caller: erasing the entry takes it out of cancel's reach.
    picture = found->second.picture;
    error = std::move(found->second.error);
    entries_.erase(found);
    return true;
}

void PictureLoader::work() {
    std::unique_lock<std::mutex> hold(lock_);
    for (;;) {
        wake_.wait(hold, [&] { return stopping_ || !order_.empty(); });
        if (stopping_) {
            // SDL keeps an error text per thread (a broken picture sets it) and frees it only for
            // threads of its own.
            SDL_TLSCleanup();
            return;
        }
        const std::string path = std::move(order_.front());
        order_.pop_front();
        auto found = entries_.find(path);
        if (found == entries_.end() || found->second.state != State::Waiting) continue;
        found->second.state = State::Decoding;
        hold.unlock();
        std::string error;
        DecodedPicture picture = decodePicture(path, error);
        hold.lock();
        found = entries_.find(path);
        if (found == entries_.end()) {
            // Cancelled while decoding.
            GiveBackAtOnce pictureFreed;
            if (picture.surface) SDL_FreeSurface(picture.surface);
            continue;
        }
        found->second.picture = picture;
        found->second.error = std::move(error);
        found->second.state = State::Done;
        finished_.notify_all();
    }
}

void PictureLoader::cancel() {
    std::vector<std::thread> workers;
    {
        std::lock_guard<std::mutex> hold(lock_);
        stopping_ = true;
        workers.swap(workers_);
    }
    wake_.notify_all();
    for (std::thread& worker : workers) worker.join();
    std::lock_guard<std::mutex> hold(lock_);
    GiveBackAtOnce picturesFreed;
    for (auto& [path, entry] : entries_) {
        if (entry.picture.surface) SDL_FreeSurface(entry.picture.surface);
    }
    entries_.clear();
    order_.clear();
    finished_.notify_all();
}

}  // namespace engine
