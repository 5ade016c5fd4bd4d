#include "engine/base/Log.h"

#include <cstdio>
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
}  // namespace

void reportAlways(const std::string& message) {
    ++reportCount();
    std::fprintf(stderr, "brinehook: %s\n", message.c_str());
}

void reportProblem(const std::string& message) {
    if (reported().insert(message).second) reportAlways(message);
}

void resetReportedProblems() {
    reported().clear();
    reportCount() = 0;
}

int reportedProblemCount() {
    return reportCount();
}

}  // namespace engine
