#include "engine/skeleton/Timeline.h"

#include <algorithm>

namespace engine {

namespace {

// Index of the last key at or before t, -1 when t is before the first key.
template <class Key>
int keyBefore(const std::vector<Key>& keys, float t) {
    auto after = std::upper_bound(keys.begin(), keys.end(), t,
                                  [](float time, const Key& key) { return time < key.time; });
    return static_cast<int>(after - keys.begin()) - 1;
}

// How far along the way from key i to key i + 1 the value is at time t.
template <class Key>
float wayAlong(const Key& from, const Key& to, float t) {
    float span = to.time - from.time;
    if (span <= 0.0f) return 1.0f;
    return from.ease.apply((t - from.time) / span);
}

}  // namespace

float sampleTrack(const std::vector<ScalarKey>& keys, float t, float fallback) {
    if (keys.empty()) return fallback;
    int i = keyBefore(keys, t);
    if (i < 0) return keys.front().value;
    if (i + 1 >= static_cast<int>(keys.size())) return keys.back().value;
    const ScalarKey& from = keys[static_cast<std::size_t>(i)];
    const ScalarKey& to = keys[static_cast<std::size_t>(i) + 1];
    return from.value + (to.value - from.value) * wayAlong(from, to, t);
}

Vec2 sampleTrack(const std::vector<PairKey>& keys, float t, Vec2 fallback) {
    if (keys.empty()) return fallback;
    int i = keyBefore(keys, t);
    if (i < 0) return {keys.front().x, keys.front().y};
    if (i + 1 >= static_cast<int>(keys.size())) return {keys.back().x, keys.back().y};
    const PairKey& from = keys[static_cast<std::size_t>(i)];
    const PairKey& to = keys[static_cast<std::size_t>(i) + 1];
    float w = wayAlong(from, to, t);
    return {from.x + (to.x - from.x) * w, from.y + (to.y - from.y) * w};
}

int sampleTrack(const std::vector<PictureKey>& keys, float t, int fallback) {
    int i = keyBefore(keys, t);
    return i < 0 ? fallback : keys[static_cast<std::size_t>(i)].picture;
}

}  // namespace engine
