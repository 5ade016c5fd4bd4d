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
// The picture decoder's workers report too (a refused path).
std::mutex& reportLock() {
    static std::mutex lock;
    return lock;
}
// The caller must hold reportLock(); taking it again here would lock the same mutex twice on one
// thread.
void reportUnlocked(const std::string& message) {
    ++reportCount();
    // Messages quote files and stored values: nothing in them may steer the terminal.
    std::fprintf(stderr, "brinehook: %s\n", escapeControls(message).c_str());
}
}  // namespace

std::string escapeControls(const std::string& text) {
    static const char* hex = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    auto escape = [&](unsigned char c) {
        out += "\\x";
        out += hex[c >> 4];
        out += hex[c & 15];
    };
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            if (c == '\n') {
                out += "\\n";
            } else if (c == '\r') {
                out += "\\r";
            } else if (c == '\t') {
                out += "\\t";
            } else if (c < 0x20 || c == 0x7f) {
                escape(c);
            } else {
                out += static_cast<char>(c);
            }
            ++i;
            continue;
        }
        // A whole UTF-8 character passes, unless it is one of the C1 controls (U+0080 to
        // U+009F), which some terminals obey; anything else is shown byte by byte.
        const int length = c >= 0xf0 && c < 0xf5   ? 4
                           : c >= 0xe0             ? 3
                           : c >= 0xc2 && c < 0xe0 ? 2
                                                   : 0;
        // A character cut off by the end of the text is not whole: a final e2 82 comes out as
        // "\xe2\x82".
        bool whole = length > 0 && i + static_cast<std::size_t>(length) <= text.size();
        for (int k = 1; whole && k < length; ++k)
            whole =
                (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0xc0) == 0x80;
        // The C1 controls are encoded as c2 80 to c2 9f; c2 a0 and up pass.
        if (whole && c == 0xc2 && static_cast<unsigned char>(text[i + 1]) < 0xa0) whole = false;
        if (!whole) {
            // Moves on by one byte only, so a good character right after a broken one is still
            // recognised.
            escape(c);
            ++i;
            continue;
        }
        out.append(text, i, static_cast<std::size_t>(length));
        i += static_cast<std::size_t>(length);
    }
    return out;
}

std::string quoteInput(std::string_view text) {
    std::size_t end = 0;
    for (std::size_t characters = 0; end < text.size() && characters < kQuotedCharacters;
         ++characters) {
        // A character is a lead byte (11xxxxxx) and up to three continuation bytes (10xxxxxx)
        // after it; any other byte is one on its own.
        const std::size_t first = end++;
        if (static_cast<unsigned char>(text[first]) < 0xc0) continue;
        while (end < text.size() && end - first < 4 &&
               (static_cast<unsigned char>(text[end]) & 0xc0) == 0x80)
            ++end;
    }
    std::string shown = escapeControls(std::string(text.substr(0, end)));
    if (end < text.size())
        shown += "\xe2\x80\xa6 (" + std::to_string(text.size() - end) + " more bytes)";
    return shown;
}

void reportAlways(const std::string& message) {
    std::lock_guard<std::mutex> hold(reportLock());
    // The message is not entered in the set, so a later reportProblem() with the same text still
    // prints.
    reportUnlocked(message);
}

void reportProblem(const std::string& message) {
    std::lock_guard<std::mutex> hold(reportLock());
    // insert() yields true only for a message not yet in the set, and repeats are not counted
    // either.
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
