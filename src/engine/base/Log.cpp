#include "engine/base/Log.h"

#include <cstdio>
#include <mutex>
#include <unordered_set>

namespace engine {

namespace {
std::unordered_set<std::string>& reported() {
    static std::unordered_set<std::string> messages;
    return messages;
}
int& reportCount() {
    static int count = 0;
    return count;
}
// The picture decoder's worker reports too (a refused path).
std::mutex& reportLock() {
    static std::mutex lock;
    return lock;
}
void reportUnlocked(const std::string& message) {
    ++reportCount();
    std::fprintf(stderr, "brinehook: %s\n", message.c_str());
}
}  // namespace

void reportAlways(const std::string& message) {
    std::lock_guard<std::mutex> hold(reportLock());
    reportUnlocked(message);
}

void reportProblem(const std::string& message) {
    std::lock_guard<std::mutex> hold(reportLock());
    if (reported().insert(message).second) reportUnlocked(message);
}

void resetReportedProblems() {
    std::lock_guard<std::mutex> hold(reportLock());
    reported().clear();
    reportCount() = 0;
}

int reportedProblemCount() {
    std::lock_guard<std::mutex> hold(reportLock());
    return reportCount();
}

}  // namespace engine
