#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// A command line described as a table of options. The engine's application registers its own
// options and the game adds its, so that each side knows only its own flags; the usage text is
// made from the same table.
class CommandLine {
public:
    // Takes an option's value; false refuses it, with the reason in error.
    using ValueReader = std::function<bool(const std::string& value, std::string& error)>;
    // Run once every option is read, for rules that join several (one flag needs another).
    using Check = std::function<bool(std::string& error)>;

    // An option without a value that sets target to true.
    void addSwitch(const std::string& name, const std::string& help, bool& target);
    // A switch that one of a few words may follow ("--autoplay novice"): sets target, and word
    // to the word when one of them follows (left as it was otherwise).
    void addSwitchWithWord(const std::string& name, const std::vector<std::string>& words,
                           const std::string& help, bool& target, std::string& word);
    // An option with a value. valueName is what the usage text calls it ("N", "DIR").
    void addValue(const std::string& name, const std::string& valueName, const std::string& help,
                  ValueReader read);
    void addCheck(Check check);

    // Reads argv[1..]; on a bad command line returns false and says why in error. A value may not
    // be empty, nor another option.
    bool parse(int argc, const char* const* argv, std::string& error) const;
    std::string usage() const;

    // A whole number of decimal digits and nothing else (no sign, no spaces), at most max.
    static bool readWholeNumber(const std::string& text, unsigned long long max,
                                unsigned long long& value);
    // A reader for a whole number in [min, max], named in the refusal by the option's name.
    static ValueReader wholeNumber(const std::string& name, unsigned long long min,
                                   unsigned long long max,
                                   std::function<void(unsigned long long)> store);

private:
    struct Option {
        std::string name;
        std::string valueName;  // empty for a switch
        std::string help;
        bool* target = nullptr;
        ValueReader read;
        std::vector<std::string> words;
        std::string* word = nullptr;
    };
    const Option* find(const std::string& name) const;

    std::vector<Option> options_;
    std::vector<Check> checks_;
};

}  // namespace engine
