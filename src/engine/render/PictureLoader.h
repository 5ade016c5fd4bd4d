#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/render/DecodedPicture.h"

namespace engine {

// Decodes picture files on worker threads ahead of their use (decodePicture), so that the main
// thread only takes finished pixels and turns them into textures. Nothing here touches the
// renderer: textures are still made on the main thread.
class PictureLoader {
public:
    PictureLoader() = default;
    ~PictureLoader() { cancel(); }
    PictureLoader(const PictureLoader&) = delete;
    PictureLoader& operator=(const PictureLoader&) = delete;

    // Queues the paths for decoding, in order, and starts the workers if they are not running.
    // A path already queued is not queued again.
    void queue(const std::vector<std::string>& assetPaths);
    // The decoded picture for a queued path, which leaves the loader. If a worker is decoding it,
    // waits for that; if none has started on it yet, decodes it on the calling thread rather
    // than wait behind the others. False when the path is not queued: nothing was taken.
    bool take(const std::string& assetPath, DecodedPicture& picture, std::string& error);
    bool isQueued(const std::string& assetPath) const;
    // Forgets a queued path: its pixels are freed, now or when a worker finishes decoding them.
    void drop(const std::string& assetPath);
    // Stops the workers, drops the queue and frees what was decoded and not taken.
    void cancel();

    // How many workers decode at once: one per spare core, at most three.
    static int workerCount();

private:
    enum class State { Waiting, Decoding, Done };
    struct Entry {
        State state = State::Waiting;
        DecodedPicture picture;
        std::string error;
    };

    void work();

    mutable std::mutex lock_;
    std::condition_variable wake_;      // a path was queued, or the loader stops
    std::condition_variable finished_;  // a worker finished a picture
    std::deque<std::string> order_;
    std::unordered_map<std::string, Entry> entries_;
    std::vector<std::thread> workers_;
    bool stopping_ = false;
};

}  // namespace engine
