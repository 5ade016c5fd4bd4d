#include "engine/render/ScaledPieces.h"

#include <algorithm>

#include "engine/platform/MemoryTuning.h"

namespace engine {

namespace {

std::size_t bytesOf(int width, int height) {
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u;
}

}  // namespace

ScaledPieces::~ScaledPieces() {
    for (auto& [key, piece] : pieces_) release(piece);
}

void ScaledPieces::beginFrame() {
    ++frame_;
    for (auto it = pieces_.begin(); it != pieces_.end();) {
        if (frame_ - it->second.lastFrame > kKeptFrames) {
            release(it->second);
            it = pieces_.erase(it);
        } else {
            ++it;
        }
    }
}

std::size_t ScaledPieces::count() const {
    return static_cast<std::size_t>(std::count_if(
        pieces_.begin(), pieces_.end(), [](const auto& entry) { return entry.second.stretched; }));
}

SDL_Texture* ScaledPieces::find(Texture* texture, SDL_Texture* device, const SDL_Rect& src,
                                int width, int height) {
    if (!texture || !device || width <= 0 || height <= 0) return nullptr;
    if (width * height < kSmallestArea || bytesOf(width, height) > kMostBytes / 4) return nullptr;
    const Key key{texture, src.x, src.y, src.w, src.h, width, height};
    auto [it, added] = pieces_.try_emplace(key);
    Piece& piece = it->second;
    const long long previous = piece.lastFrame;
    piece.lastFrame = frame_;
    if (added) {
        piece.owner = texture;
        piece.device = device;
        return nullptr;
    }
    if (piece.device != device) {
        // The picture was decoded again (another set): its old piece shows old pixels.
        release(piece);
        piece.device = device;
        return nullptr;
    }
    if (piece.stretched) return piece.stretched;
    // Not drawn at this size lately. A picture moving by fractions of a pixel may cover a
    // pixel more or less from one frame to the next: two sizes, each every other frame.
    if (previous < frame_ - kRecentFrames) return nullptr;
    while (bytes_ + bytesOf(width, height) > kMostBytes && dropOldestOtherThan(key)) continue;
    piece.stretched = stretch(device, src, width, height);
    if (piece.stretched) bytes_ += bytesOf(width, height);
    return piece.stretched;
}

SDL_Texture* ScaledPieces::stretch(SDL_Texture* device, const SDL_Rect& src, int width,
                                   int height) {
    Uint32 format = SDL_PIXELFORMAT_ARGB8888;
    SDL_QueryTexture(device, &format, nullptr, nullptr, nullptr);
    SDL_Texture* stretched =
        SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!stretched) return nullptr;
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    bool ok = SDL_SetRenderTarget(renderer_, stretched) == 0;
    if (ok) {
        // Every pixel as it is, transparent ones included: the copy blends them later.
        SDL_SetTextureBlendMode(device, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(device, 255, 255, 255);
        SDL_SetTextureAlphaMod(device, 255);
        ok = SDL_RenderCopy(renderer_, device, &src, nullptr) == 0;
    }
    SDL_SetRenderTarget(renderer_, target);
    if (!ok) {
        SDL_DestroyTexture(stretched);
        return nullptr;
    }
    return stretched;
}

void ScaledPieces::release(Piece& piece) {
    if (!piece.stretched) return;
    int width = 0, height = 0;
    SDL_QueryTexture(piece.stretched, nullptr, nullptr, &width, &height);
    bytes_ -= std::min(bytes_, bytesOf(width, height));
    // A piece's pixels are a picture's: no frame asks for a block of their size again soon.
    GiveBackAtOnce pieceFreed;
    SDL_DestroyTexture(piece.stretched);
    piece.stretched = nullptr;
}

bool ScaledPieces::dropOldestOtherThan(const Key& keep) {
    auto oldest = pieces_.end();
    for (auto it = pieces_.begin(); it != pieces_.end(); ++it) {
        if (!it->second.stretched || it->first == keep) continue;
        if (oldest == pieces_.end() || it->second.lastFrame < oldest->second.lastFrame) oldest = it;
    }
    if (oldest == pieces_.end()) return false;
    release(oldest->second);
    return true;
}

}  // namespace engine
