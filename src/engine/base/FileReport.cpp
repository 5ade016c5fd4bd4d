/*
 * Puts the file's name before each message and sends it through add(), which either reports or
 * counts it.
 */
#include "engine/base/FileReport.h"

#include <utility>

#include "engine/base/Log.h"

namespace engine {

FileReport::FileReport(std::string file) : file_(std::move(file)) {}

FileReport::~FileReport() {
    finish();
}

void FileReport::problemAt(std::size_t lineIndex, const std::string& what) {
    add(file_ + " line " + std::to_string(lineIndex + 1) + ": " + what);
}

void FileReport::problem(const std::string& what) {
    add(file_ + ": " + what);
}

void FileReport::add(const std::string& message) {
    // With 23 problems, 20 are reported and finish() adds "3 more problems not shown".
    if (++count_ <= kShown) {
        reportProblem(message);
    } else {
        ++unshown_;
    }
}

void FileReport::finish() {
    if (unshown_ > 0) {
        reportAlways(file_ + ": " + std::to_string(unshown_) + " more problem" +
                     (unshown_ == 1 ? "" : "s") + " not shown");
    }
    // Reset so that the destructor's call after an explicit finish() prints nothing more.
    count_ = 0;
    unshown_ = 0;
}

}  // namespace engine
