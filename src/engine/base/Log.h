#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Problems with outside input (a missing picture, a broken table) are reported on stderr,
// each distinct message once, and the game carries on. Safe to call from any thread.
void reportProblem(const std::string& message);
// The same, but every time.
void reportAlways(const std::string& message);
// The text with control characters (and bytes that are no UTF-8) written as escapes: "\n",
// "\r", "\t", "\x1b". Every report goes through it.
std::string escapeControls(const std::string& text);
// Outside input (a file's line, a recording's field, a stored key) as a report quotes it: at
// most kQuotedCharacters characters, cut at a character's end and followed by
// "… (N more bytes)", with control characters escaped. The game's own text is never cut.
inline constexpr std::size_t kQuotedCharacters = 300;
std::string quoteInput(std::string_view text);
// For tests: forget which messages were already reported, and count them.
void resetReportedProblems();
int reportedProblemCount();

}  // namespace engine
