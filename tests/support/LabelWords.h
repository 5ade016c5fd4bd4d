#pragma once

// The words of a label's text and of the lines it was laid out in: the two are the same exactly
// when the layout kept every word whole.
#include <string>
#include <vector>

#include "engine/render/Label.h"

namespace labeltest {

inline std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> out;
    std::string word;
    for (char c : text + " ") {
        if (c == ' ' || c == '\n') {
            if (!word.empty()) out.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    return out;
}

inline std::vector<std::string> wordsOfLines(const engine::Label& label) {
    std::string joined;
    for (const std::string& line : label.getLines()) joined += line + "\n";
    return words(joined);
}

}  // namespace labeltest
