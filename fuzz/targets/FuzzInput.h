#pragma once

#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>

namespace fuzz_targets {

// Takes bytes from the front of the input; missing bytes read as zero.
struct Input {
    const std::uint8_t* data;
    std::size_t size;

    std::uint8_t byte() {
        if (!size) return 0;
        --size;
        return *data++;
    }
    template <typename T>
    T number() {
        T value{};
        const std::size_t n = std::min(size, sizeof value);
        if (n) std::memcpy(&value, data, n);
        data += n;
        size -= n;
        return value;
    }
    std::string bytes(std::size_t count) {
        count = std::min(count, size);
        std::string text(reinterpret_cast<const char*>(data), count);
        data += count;
        size -= count;
        return text;
    }
};

// A folder of this process for a store the target writes. Every write syncs the file; in
// memory-backed /dev/shm that costs nothing.
inline std::filesystem::path storeFolder(const std::string& name) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path base =
        fs::is_directory("/dev/shm", error) ? fs::path("/dev/shm") : fs::temp_directory_path();
    return base / ("brinehook-fuzz-" + name + "-" + std::to_string(getpid()));
}

}  // namespace fuzz_targets
