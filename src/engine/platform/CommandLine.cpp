/*
 * Turns argv into settings through a table: the add functions fill options_, and parse() looks up
 * each argument by its exact name, then writes through the stored pointer or calls the stored
 * reader. The checks run only once every argument was accepted. The table holds raw pointers, so
 * the targets must still exist when parse() runs. Options read before a refusal have already taken
 * effect.
 */
#include "engine/platform/CommandLine.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "engine/base/Log.h"

namespace engine {

void CommandLine::addSwitch(const std::string& name, const std::string& help, bool& target) {
    // A non-null target is what marks a switch for parse(); the reader stays empty and is not
    // called.
    options_.push_back({name, "", help, &target, nullptr, {}, nullptr});
}

void CommandLine::addSwitchWithWord(const std::string& name, const std::vector<std::string>& words,
                                    const std::string& help, bool& target, std::string& word) {
    // The words "novice" and "expert" become "[novice|expert]"; with no words nothing is shown.
    std::string shown;
    for (const std::string& each : words) shown += (shown.empty() ? "[" : "|") + each;
    options_.push_back(
        {name, shown.empty() ? "" : shown + "]", help, &target, nullptr, words, &word});
}

void CommandLine::addValue(const std::string& name, const std::string& valueName,
                           const std::string& help, ValueReader read) {
    options_.push_back({name, valueName, help, nullptr, std::move(read), {}, nullptr});
}

void CommandLine::addCheck(Check check) {
    checks_.push_back(std::move(check));
}

const CommandLine::Option* CommandLine::find(const std::string& name) const {
    // The first option registered under a name wins; a later duplicate is not reached.
    for (const Option& option : options_) {
        if (option.name == name) return &option;
    }
    return nullptr;
}

bool CommandLine::parse(int argc, const char* const* argv, std::string& error) const {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i] ? argv[i] : "";
        if (arg == "-h") arg = "--help";
        const Option* option = find(arg);
        if (!option) {
            error = "unknown option \"" + quoteInput(arg) + "\"";
            return false;
        }
        if (option->target) {
            *option->target = true;
            // A following argument that is not one of the words is left in place, and the next
            // round reads it as an option.
            if (option->word && i + 1 < argc && argv[i + 1] &&
                std::find(option->words.begin(), option->words.end(), argv[i + 1]) !=
                    option->words.end()) {
                *option->word = argv[++i];
            }
            continue;
        }
        // "--lang --data-dir X" must not take "--data-dir" for the language.
        const std::string value = i + 1 < argc && argv[i + 1] ? argv[i + 1] : "";
        // Only a leading "--" counts as another option here, so "-5" still reaches the reader,
        // which can refuse it in its own words.
        if (i + 1 >= argc || value.empty() || value.rfind("--", 0) == 0) {
            error = arg + " needs a value (" + option->valueName + ")";
            if (!value.empty()) error += ", not the option " + quoteInput(value);
            return false;
        }
        ++i;
        std::string why;
        if (!option->read(value, why)) {
            error = why.empty() ? arg + " does not take \"" + quoteInput(value) + "\"" : why;
            return false;
        }
    }
    for (const Check& check : checks_) {
        if (!check(error)) return false;
    }
    return true;
}

std::string CommandLine::usage() const {
    // "  --seed N" has 10 characters and is padded to 21; a left side of 21 or more gets a single
    // space, so the help never touches it.
    constexpr std::size_t kHelpColumn = 21;
    std::string text = "usage: brinehook [options]\n";
    for (const Option& option : options_) {
        std::string left = "  " + option.name;
        if (!option.valueName.empty()) left += " " + option.valueName;
        left.resize(std::max(left.size() + 1, kHelpColumn), ' ');
        text += left + option.help + "\n";
    }
    return text;
}

bool CommandLine::readWholeNumber(const std::string& text, unsigned long long max,
                                  unsigned long long& value) {
    // strtoull would take " -5" as 2^64 - 5: read the digits ourselves.
    if (text.empty()) return false;
    unsigned long long result = 0;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        const unsigned digit = static_cast<unsigned>(c - '0');
        // Tests before multiplying, since unsigned overflow would wrap silently. With a 64-bit
        // maximum of 18446744073709551615, the digits 1844674407370955161 may be followed by 5 but
        // not by 6.
        if (result > (std::numeric_limits<unsigned long long>::max() - digit) / 10) return false;
        result = result * 10 + digit;
    }
    if (result > max) return false;
    // Written only on success, so a refused text leaves the caller's value as it was.
    value = result;
    return true;
}

CommandLine::ValueReader CommandLine::wholeNumber(const std::string& name, unsigned long long min,
                                                  unsigned long long max,
                                                  std::function<void(unsigned long long)> store) {
    // Captures by copy: the reader outlives this call inside the option table, and references to
    // the parameters would dangle.
    return [=](const std::string& text, std::string& error) {
        unsigned long long value = 0;
        if (!readWholeNumber(text, max, value) || value < min) {
            error = name + " wants a whole number from " + std::to_string(min) + " to " +
                    std::to_string(max) + ", not \"" + quoteInput(text) + "\"";
            return false;
        }
        store(value);
        return true;
    };
}

}  // namespace engine
