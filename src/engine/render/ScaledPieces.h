#pragma once

#include <SDL.h>

#include <cstddef>
#include <map>
#include <tuple>

#include "engine/base/RefPtr.h"
#include "engine/render/Texture.h"

namespace engine {

// Stretched copies of large pictures for the software renderer. Its stretching blit is far
// slower than its plain one (a window that is not the pictures' own size drew its frame in
// about 1.6 times the time of a 1080p one), and most large pictures are drawn at the same size
// frame after frame: a background scrolled, a panel shown. A piece asked for again at the same
// size within a few frames is stretched once, by SDL itself, and copied 1:1 from then on. Pieces
// not asked for in a while are let go, and all of them together stay under a cap.
class ScaledPieces {
public:
    // Smaller copies are stretched on the fly: a piece would save little.
    static constexpr int kSmallestArea = 256 * 256;
    // A piece is stretched when it is asked for again within this many frames.
    static constexpr long long kRecentFrames = 3;
    // Pieces not drawn for this many frames are let go.
    static constexpr long long kKeptFrames = 30;
    static constexpr std::size_t kMostBytes = 64u << 20;

    explicit ScaledPieces(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~ScaledPieces();
    ScaledPieces(const ScaledPieces&) = delete;
    ScaledPieces& operator=(const ScaledPieces&) = delete;

    void beginFrame();
    // src of texture (whose device texture is device) stretched to width x height, or null
    // when it is drawn stretched on the fly this time.
    SDL_Texture* find(Texture* texture, SDL_Texture* device, const SDL_Rect& src, int width,
                      int height);
    std::size_t bytes() const { return bytes_; }
    std::size_t count() const;

private:
    using Key = std::tuple<const Texture*, int, int, int, int, int, int>;
    struct Piece {
        RefPtr<Texture> owner;  // kept so that its address cannot come back as another picture
        SDL_Texture* device = nullptr;
        SDL_Texture* stretched = nullptr;
        long long lastFrame = 0;
    };

    SDL_Texture* stretch(SDL_Texture* device, const SDL_Rect& src, int width, int height);
    void release(Piece& piece);
    // Lets the longest unused piece other than keep go; false when there is none.
    bool dropOldestOtherThan(const Key& keep);

    SDL_Renderer* renderer_;
    std::map<Key, Piece> pieces_;
    long long frame_ = 0;
    std::size_t bytes_ = 0;
};

}  // namespace engine
