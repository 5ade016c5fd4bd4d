// The store table and the loading scene's preload lists.
#include "FuzzTargets.h"
#include "app/LoadingScene.h"
#include "data/WeaponCode.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/files/AssetFiles.h"
#include "scenes/StoreScene.h"

namespace fuzz_targets {

namespace {

// A path that an accepted list line must never come to: absolute, or climbing out.
bool leavesTheTree(const std::string& normalized) {
    if (normalized.empty() || normalized[0] == '/' || normalized[0] == '\\') return true;
    std::size_t start = 0;
    while (start <= normalized.size()) {
        std::size_t end = normalized.find_first_of("/\\", start);
        if (end == std::string::npos) end = normalized.size();
        if (normalized.compare(start, end - start, "..") == 0) return true;
        start = end + 1;
    }
    return false;
}

}  // namespace

int storeTable(const std::uint8_t* data, std::size_t size) {
    {
        // The reader only fills the item list; the pictures and labels are not needed for it.
        engine::RefPtr<StoreScene> store(
            engine::createWith<StoreScene>([](StoreScene*) { return true; }));
        store->readItems(asText(data, size));
        for (int index = -1; index <= kWeaponCount + 1; ++index) {
            store->currentIndex = index;
            if (StoreItem* item = store->getCurrentItem()) {
                (void)item->picture.size();
                (void)item->description.size();
            }
        }
    }
    engine::AutoreleasePool::drain();
    return 0;
}

int preloadList(const std::uint8_t* data, std::size_t size) {
    // Every line is an asset path the loading scene hands to the loaders, which check it first.
    for (const std::string& path : LoadingScene::listFromText(asText(data, size))) {
        std::string normalized;
        if (engine::AssetFiles::normalize(path, normalized) && leavesTheTree(normalized))
            __builtin_trap();
        engine::AssetFiles::fullPath(path);
    }
    return 0;
}

}  // namespace fuzz_targets
