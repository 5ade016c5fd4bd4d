#pragma once

#include <cstddef>
#include <string>

namespace engine {

// The problems found in one file: the first kShown are reported (each once, like every problem),
// the rest only counted, and when the file is done one line tells how many more there were. A
// broken file so says enough to be mended without burying everything else on stderr.
class FileReport {
public:
    static constexpr int kShown = 20;

    explicit FileReport(std::string file);
    // Finishes the report.
    ~FileReport();
    FileReport(const FileReport&) = delete;
    FileReport& operator=(const FileReport&) = delete;

    // "FILE line N: what" (line counted from 0 here, shown from 1).
    void problemAt(std::size_t lineIndex, const std::string& what);
    // "FILE: what".
    void problem(const std::string& what);
    // Says how many problems were not shown, once; later problems start a new count.
    void finish();
    int count() const { return count_; }

private:
    void add(const std::string& message);

    std::string file_;
    int count_ = 0;
    int unshown_ = 0;
};

}  // namespace engine
