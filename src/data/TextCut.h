#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"

// Cutting helpers shared by the table and text readers: every table field is found by the first
// occurrence of its separator, so these never trim, unquote or skip empty pieces.
namespace text_cut {

// The part before the first `separator`, and (in `rest`) everything after it. Without the
// separator the whole text is the head and `rest` is empty; `found` tells which case it was.
struct Cut {
    std::string_view head;
    std::string_view rest;
    bool found = false;
};

inline Cut cutAtFirst(std::string_view text, char separator) {
    std::size_t at = text.find(separator);
    if (at == std::string_view::npos) return {text, {}, false};
    return {text.substr(0, at), text.substr(at + 1), true};
}

// Lines cut at line feeds only; a carriage return stays in its line. A final line without a
// line feed is a line too; a text ending in a line feed has no empty line after it.
inline std::vector<std::string_view> lines(std::string_view text) {
    std::vector<std::string_view> result;
    while (!text.empty()) {
        Cut cut = cutAtFirst(text, '\n');
        result.push_back(cut.head);
        text = cut.rest;
    }
    return result;
}

// Every piece between separators, empty ones included ("a||b" gives "a", "", "b").
inline std::vector<std::string_view> pieces(std::string_view text, char separator) {
    std::vector<std::string_view> result;
    while (true) {
        Cut cut = cutAtFirst(text, separator);
        result.push_back(cut.head);
        if (!cut.found) break;
        text = cut.rest;
    }
    return result;
}

// A field as a problem report quotes it: control characters escaped ("Boss\r" reads
// "Boss\\r"), and a long one cut.
inline std::string printable(std::string_view text) {
    return engine::quoteInput(text);
}

}  // namespace text_cut
