// One libFuzzer program per reader; FUZZ_ENTRY names the function of FuzzTargets.h it drives.
#include "FuzzTargets.h"
#include "engine/base/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const int result = fuzz_targets::FUZZ_ENTRY(data, size);
    // Problems are reported once per distinct message; fuzzed messages are all distinct.
    engine::resetReportedProblems();
    return result;
}
