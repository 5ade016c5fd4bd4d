/*
 * Turns a recorded run into lines of text and back. headerText(), eventLine() and endText() write
 * the pieces in the order a file holds them: the magic line, the header, "start", the events with
 * their ticks, then "end" and the summary. load() and parse() cut a file or a string into lines
 * and pass them to one RecordingReader, a state machine whose part says what may come next. Both
 * directions share one set of spellings, so a change to a written form needs the same change in
 * its parser, and recordings already made stop loading once their form is no longer read.
 */
#include "engine/platform/RunRecording.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <type_traits>

#include "engine/base/Log.h"
#include "engine/platform/FloatText.h"

namespace engine {

namespace {

// A std::string, so that the messages and the header can join it with +.
const std::string kMagicWord(RunRecording::kMagic);

// Inside a field: backslash, line breaks and tabs are escaped, and so are spaces in every field
// but a line's last, which runs to the end of the line.
std::string escape(const std::string& text, bool spaces) {
    std::string out;
    for (const char c : text) {
        // Without the cast, the bytes of a UTF-8 character would be negative where char is signed,
        // and the test below 0x20 would take them for control characters.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == ' ' && spaces) {
            out += "\\s";
        } else if (byte < 0x20 || byte == 0x7f) {
            // Room for a backslash, an x, two digits and the closing zero: byte 7 becomes \x07.
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02x", byte);
            out += hex;
        } else {
            out += c;
        }
    }
    return out;
}

// The inverse of escape(), whichever way spaces were treated: a plain space passes through and \s
// becomes one. A lone backslash at the end, an unknown letter or bad hex digits give false, and
// out then holds only what came before.
bool unescape(const std::string& text, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        if (++i >= text.size()) return false;
        switch (text[i]) {
            case '\\':
                out += '\\';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 's':
                out += ' ';
                break;
            case 'x': {
                // Both digits must lie inside the text: in "\x07" i is 1 at the x, and i + 2 = 3
                // is the last index.
                if (i + 2 >= text.size()) return false;
                unsigned value = 0;
                const char* first = text.data() + i + 1;
                const auto [end, error] = std::from_chars(first, first + 2, value, 16);
                // Stopping short of two digits is an error too, so "\x7g" is refused rather than
                // read as 7.
                if (error != std::errc() || end != first + 2) return false;
                out += static_cast<char>(value);
                // Skips the two digits; the loop's own step then leaves the second one behind.
                i += 2;
                break;
            }
            default:
                return false;
        }
    }
    return true;
}

// The line split at single spaces into at most `count` fields, the last taking the rest.
std::vector<std::string> split(const std::string& line, std::size_t count) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    // Stops one field short of count, so the last keeps its spaces: "field a b c" split into 2
    // gives "field" and "a b c". There is at least one field, if only an empty one, and two spaces
    // in a row make an empty field between them.
    while (fields.size() + 1 < count) {
        const std::size_t space = line.find(' ', start);
        if (space == std::string::npos) break;
        fields.push_back(line.substr(start, space - start));
        start = space + 1;
    }
    fields.push_back(line.substr(start));
    return fields;
}

// The text must be a number from its first character to its last: "12x", " 12" and an integer too
// large for its type are all refused, and so is an empty text. The type of value decides which
// reader is used.
template <typename Number>
bool readNumber(const std::string& text, Number& value) {
    if constexpr (std::is_floating_point_v<Number>) {
        return readFloatText(text, value);
    } else {
        if (text.empty()) return false;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        return error == std::errc() && end == text.data() + text.size();
    }
}

struct Name {
    const char* text;
    int value;
};

// The words for touch phases in a recording; phaseName() and phaseFromName() both go through this
// table, so the two directions cannot drift apart.
constexpr Name kPhases[] = {
    {"began", static_cast<int>(TouchPhase::Began)},
    {"moved", static_cast<int>(TouchPhase::Moved)},
    {"ended", static_cast<int>(TouchPhase::Ended)},
    {"cancelled", static_cast<int>(TouchPhase::Cancelled)},
};

// These words are what a recording holds, so renaming one makes recordings that use the old word
// unreadable.
const char* keyName(Key key) {
    switch (key) {
        case Key::Space:
            return "space";
        case Key::Escape:
            return "escape";
        case Key::Enter:
            return "enter";
        case Key::Backspace:
            return "backspace";
        case Key::Tab:
            return "tab";
        case Key::BackTab:
            return "backtab";
        case Key::Left:
            return "left";
        case Key::Right:
            return "right";
        case Key::Up:
            return "up";
        case Key::Down:
            return "down";
        case Key::P:
            return "p";
        case Key::M:
            return "m";
        case Key::R:
            return "r";
        case Key::Other:
            return "other";
    }
    return "other";
}

bool keyFromName(const std::string& name, Key& key) {
    // Walks the enumerators by number and compares the written names, so there is no second table
    // to maintain. It relies on Key::Other having the highest value: a key placed after it would
    // be written but not found again.
    for (int k = 0; k <= static_cast<int>(Key::Other); ++k) {
        if (name == keyName(static_cast<Key>(k))) {
            key = static_cast<Key>(k);
            return true;
        }
    }
    return false;
}

const char* phaseName(TouchPhase phase) {
    for (const Name& name : kPhases) {
        if (name.value == static_cast<int>(phase)) return name.text;
    }
    return "cancelled";
}

bool phaseFromName(const std::string& text, TouchPhase& phase) {
    for (const Name& name : kPhases) {
        if (text == name.text) {
            phase = static_cast<TouchPhase>(name.value);
            return true;
        }
    }
    return false;
}

// parseSetting() compares with the same three words.
const char* kindName(Settings::Entry::Kind kind) {
    switch (kind) {
        case Settings::Entry::Kind::Bool:
            return "bool";
        case Settings::Entry::Kind::Int:
            return "int";
        case Settings::Entry::Kind::Text:
            return "text";
    }
    return "int";
}

// Takes "key kind value", where the key has its spaces escaped. The value may be missing
// altogether, which reads as an empty text; an int or a bool without a value is refused.
bool parseSetting(const std::string& rest, Settings::Entry& entry) {
    const std::vector<std::string> f = split(rest, 3);
    if (f.size() < 2 || !unescape(f[0], entry.key) || entry.key.empty()) return false;
    const std::string value = f.size() > 2 ? f[2] : std::string();
    if (f[1] == "text") {
        entry.kind = Settings::Entry::Kind::Text;
        return unescape(value, entry.text);
    }
    if (f[1] == "bool") {
        entry.kind = Settings::Entry::Kind::Bool;
        // readNumber() alone would let a bool be 2, so the two spellings are tested first.
        return (value == "0" || value == "1") && readNumber(value, entry.number);
    }
    if (f[1] == "int") {
        entry.kind = Settings::Entry::Kind::Int;
        return readNumber(value, entry.number);
    }
    return false;
}

// "pad button a down", "pad stick left X Y", "pad plugged", "pad unplugged".
bool parsePadEvent(const std::vector<std::string>& f, RecordedEvent& event) {
    event.kind = RecordedEvent::Kind::Pad;
    GamepadEvent& pad = event.pad;
    // Reading f[2] unchecked relies on parseEvent(), which has already refused lines of fewer than
    // three fields. The exact counts below refuse anything extra on the line.
    if (f[2] == "plugged" || f[2] == "unplugged") {
        pad = GamepadEvent::connectedEvent(f[2] == "plugged");
        return f.size() == 3;
    }
    if (f[2] == "button") {
        if (f.size() != 5 || (f[4] != "down" && f[4] != "up")) return false;
        const GamepadButton button = gamepadButtonNamed(f[3].c_str());
        // Count stands for a name that belongs to no button.
        if (button == GamepadButton::Count) return false;
        pad = GamepadEvent::buttonEvent(button, f[4] == "down");
        return true;
    }
    if (f[2] == "stick") {
        if (f.size() != 5 || (f[3] != "left" && f[3] != "right")) return false;
        // The stick's name and its two values share the line's last field.
        const std::vector<std::string> values = split(f[4], 2);
        Vec2 value;
        if (values.size() != 2 || !readNumber(values[0], value.x) ||
            !readNumber(values[1], value.y)) {
            return false;
        }
        // Written as the negation of "inside the range", so that a NaN, for which every comparison
        // is false, is refused as well.
        if (!(value.x >= -1.0f && value.x <= 1.0f && value.y >= -1.0f && value.y <= 1.0f)) {
            return false;
        }
        pad = GamepadEvent::stickEvent(f[3] == "left" ? GamepadStick::Left : GamepadStick::Right,
                                       value);
        return true;
    }
    return false;
}

// The tick comes first, then the kind, then what that kind needs: "120 key space down" has four
// fields. A split into five is enough for the longest form, a touch with its phase and two
// coordinates. On false, event may be half filled and must not be used.
bool parseEvent(const std::string& line, RecordedEvent& event) {
    const std::vector<std::string> f = split(line, 5);
    if (f.size() < 3 || !readNumber(f[0], event.tick) || event.tick < 0) return false;
    const std::string& kind = f[1];
    if (kind == "touch") {
        event.kind = RecordedEvent::Kind::Touch;
        return f.size() == 5 && phaseFromName(f[2], event.phase) &&
               readNumber(f[3], event.point.x) && readNumber(f[4], event.point.y);
    }
    if (kind == "key") {
        event.kind = RecordedEvent::Kind::Key;
        event.pressed = f.size() == 4 && f[3] == "down";
        // Both words are checked here, since pressed alone would take any other word for "up".
        return f.size() == 4 && (f[3] == "down" || f[3] == "up") && keyFromName(f[2], event.key);
    }
    if (kind == "frame") {
        event.kind = RecordedEvent::Kind::Frame;
        int width = 0, height = 0;
        if (f.size() != 4 || !readNumber(f[2], width) || !readNumber(f[3], height)) return false;
        // Sides of zero or less would leave a replay without a picture, so such a line is a bad
        // event.
        if (width <= 0 || height <= 0) return false;
        if (width > RunRecording::kLargestFrameSide || height > RunRecording::kLargestFrameSide) {
            event.frame = {static_cast<float>(width), static_cast<float>(height)};
            return true;  // refused by the reader, which names the size
        }
        event.frame = {static_cast<float>(width), static_cast<float>(height)};
        return true;
    }
    if (kind == "focus") {
        event.kind = RecordedEvent::Kind::Focus;
        // A focus event has no field of its own: pressed true means gained.
        event.pressed = f.size() == 3 && f[2] == "gained";
        return f.size() == 3 && (f[2] == "gained" || f[2] == "lost");
    }
    if (kind == "pad") return parsePadEvent(f, event);
    if (kind == "sync") {
        event.kind = RecordedEvent::Kind::Sync;
        return f.size() == 3 && readNumber(f[2], event.draws);
    }
    return false;
}

}  // namespace

// Like the factories after it, sets the tick, the kind and the fields that belong to the kind; the
// rest keep their defaults and mean nothing for that event.
RecordedEvent RecordedEvent::touchAt(long long tick, TouchPhase phase, Vec2 point) {
    RecordedEvent e;
    e.tick = tick;
    e.kind = Kind::Touch;
    e.phase = phase;
    e.point = point;
    return e;
}

RecordedEvent RecordedEvent::keyAt(long long tick, Key key, bool pressed) {
    RecordedEvent e;
    e.tick = tick;
    e.kind = Kind::Key;
    e.key = key;
    e.pressed = pressed;
    return e;
}

RecordedEvent RecordedEvent::frameAt(long long tick, Size pixels) {
    RecordedEvent e;
    e.tick = tick;
    e.kind = Kind::Frame;
    e.frame = pixels;
    return e;
}

// Stores the focus in pressed, where eventLine() and parseEvent() expect it.
RecordedEvent RecordedEvent::focusAt(long long tick, bool focused) {
    RecordedEvent e;
    e.tick = tick;
    e.kind = Kind::Focus;
    e.pressed = focused;
    return e;
}

RecordedEvent RecordedEvent::padAt(long long tick, const GamepadEvent& pad) {
    RecordedEvent e;
    e.tick = tick;
    e.kind = Kind::Pad;
    e.pad = pad;
    return e;
}

// draws is the number of random draws made by then, which a replay can hold against its own.
RecordedEvent RecordedEvent::syncAt(long long tick, std::uint64_t draws) {
    RecordedEvent e;
    e.tick = tick;
    e.kind = Kind::Sync;
    e.draws = draws;
    return e;
}

namespace {

// Reads a recording line by line, so that a file is never held whole.
class RecordingReader {
public:
    // Clears the caller's recording at once, so nothing of an earlier load survives. After a
    // failure it holds whatever was read up to the bad line.
    explicit RecordingReader(RunRecording& into) : recording(into) { recording = RunRecording{}; }

    // One line without its line break; false with the reason in error.
    bool line(std::string line, int lineNumber) {
        number = lineNumber;
        // Allows files with CR LF line ends. A carriage return that belongs to a field is written
        // as an escape, so none is lost here.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Blank lines and lines starting with # may stand anywhere, even before the magic line;
        // they still count in the line numbers of messages.
        if (line.empty() || line[0] == '#') return true;
        const std::vector<std::string> f = split(line, 2);
        const std::string& word = f[0];
        const std::string rest = f.size() > 1 ? f[1] : std::string();
        switch (part) {
            case Part::Magic: {
                int version = 0;
                // The first line that counts must be the magic word and a whole number. Anything
                // else is called no recording at all, while a number outside the supported formats
                // gets its own message.
                if (word != kMagicWord || !readNumber(rest, version)) {
                    return fail(std::string("not a brinehook recording (that starts with \"") +
                                kMagicWord + " 1\")");
                }
                if (version < RunRecording::kOldestFormatVersion ||
                    version > RunRecording::kFormatVersion) {
                    return fail("a recording of format " + quoteInput(rest) +
                                "; this brinehook reads format " +
                                std::to_string(RunRecording::kFormatVersion));
                }
                part = Part::Header;
                return true;
            }
            case Part::Header:
                // The header lines may come in any order. A repeated game, seed, language or field
                // replaces the earlier one, whereas settings add up in the order they stand.
                if (word == "game") {
                    if (!unescape(rest, recording.game)) return fail("a bad game line");
                } else if (word == "seed") {
                    if (!readNumber(rest, recording.seed))
                        return fail("a bad seed: " + quoteInput(rest));
                    // Remembered apart from the value, because no value of the seed itself could
                    // mean that it is missing.
                    hasSeed = true;
                } else if (word == "language") {
                    // Written escaped like every text field, so read the same way.
                    std::string language;
                    // The length is taken after unescaping, so it counts the two bytes of a code
                    // such as "en" and not the escapes.
                    if (!unescape(rest, language) || language.size() != 2)
                        return fail("a bad language: " + quoteInput(rest));
                    recording.language = language;
                } else if (word == "field") {
                    const std::vector<std::string> kv = split(rest, 2);
                    std::string name, value;
                    // The value may be empty, but the space before it must be there: "field a "
                    // splits into a name and an empty value, "field a" into one part only.
                    if (kv.size() != 2 || !unescape(kv[0], name) || name.empty() ||
                        !unescape(kv[1], value)) {
                        return fail("a bad field line");
                    }
                    recording.fields[name] = value;
                } else if (word == "setting") {
                    Settings::Entry entry;
                    if (!parseSetting(rest, entry)) return fail("a bad setting line");
                    recording.settings.push_back(std::move(entry));
                } else if (word == "start" && rest.empty()) {
                    // The seed is the one header line a replay cannot do without; the others may
                    // be left out.
                    if (!hasSeed) return fail("the recording names no seed");
                    part = Part::Events;
                } else {
                    return fail("\"" + quoteInput(word) + "\" has no place before \"start\"");
                }
                return true;
            case Part::Events:
                // An event line starts with its tick, so the word "end" cannot be mistaken for
                // one.
                if (word == "end") {
                    if (!readNumber(rest, recording.endTick) || recording.endTick < 0) {
                        return fail("a bad end tick: " + quoteInput(rest));
                    }
                    // Events stand in the order of their ticks, so comparing with the last one
                    // covers them all.
                    if (!recording.events.empty() &&
                        recording.events.back().tick > recording.endTick) {
                        return fail("the end comes before the last event");
                    }
                    if (!reachable(recording.endTick, false)) return false;
                    part = Part::End;
                } else {
                    RecordedEvent event;
                    if (!parseEvent(line, event)) return fail("a bad event: " + quoteInput(line));
                    if (event.kind == RecordedEvent::Kind::Frame &&
                        (event.frame.width > RunRecording::kLargestFrameSide ||
                         event.frame.height > RunRecording::kLargestFrameSide)) {
                        return fail("a frame of " +
                                    std::to_string(static_cast<int>(event.frame.width)) + " x " +
                                    std::to_string(static_cast<int>(event.frame.height)) +
                                    " pixels, more than the " +
                                    std::to_string(RunRecording::kLargestFrameSide) + " a side " +
                                    "a replay draws");
                    }
                    // Equal ticks are allowed, and their events keep the order of the file; only a
                    // step back is refused.
                    if (!recording.events.empty() && event.tick < recording.events.back().tick) {
                        return fail("an event earlier than the one before it");
                    }
                    // Asked before lastCheck moves, so that a check point is measured against the
                    // one before it and not against itself.
                    if (!reachable(event.tick, event.kind == RecordedEvent::Kind::Sync))
                        return false;
                    if (event.kind == RecordedEvent::Kind::Sync) {
                        lastCheck = event.tick;
                        hasChecks = true;
                    }
                    recording.events.push_back(event);
                }
                return true;
            case Part::End:
                // One summary line may follow the end, and after it only blank lines and # lines
                // are accepted.
                if (word != "summary" || !unescape(rest, recording.summary)) {
                    return fail("only the summary follows the end");
                }
                part = Part::Done;
                return true;
            case Part::Done:
                return fail("nothing follows the summary");
        }
        return true;
    }

    // After the last line: whether the recording is whole enough to replay.
    bool end(int lineNumber) {
        number = lineNumber;
        // Also reached when the file has only blank or # lines.
        if (part == Part::Magic) return fail("an empty file");
        // From "start" on a recording can be replayed, even when a crash kept its end or its
        // summary from being written.
        if (part == Part::Header) return fail("the recording stops before \"start\"");
        return true;
    }
    // A last line without its line break, as a crash leaves it: read when it ends the recording
    // whole, else the recording stops before it.
    bool cutLine(const std::string& text, int lineNumber) {
        // A cut event can still look whole: "600 sync 1834" broken off after "18" would read as a
        // valid but wrong count. So the line is not parsed, and only its number is kept. In the
        // header a cut line goes through the usual checks, and end() then decides whether "start"
        // was reached.
        if (part != Part::Events) return line(text, lineNumber);
        recording.cutInLine = lineNumber;
        return true;
    }

    std::string error;

private:
    // A tick the recorded run can have come to: no later than the longest run, and, once the
    // recording has check points, within one check interval of the last.
    bool reachable(long long tick, bool isCheck) {
        // Bounds the length of a replay, which would otherwise run on to any tick the file names.
        if (tick > RunRecording::kLongestRunTicks) {
            return fail("tick " + std::to_string(tick) + " is past the longest run a recording " +
                        "holds (" + std::to_string(RunRecording::kLongestRunTicks) + " ticks)");
        }
        // With an interval of 600, a check point at 1200 lets ticks up to 1800 follow. Events
        // before the first check point are not measured, but ticks never step back, so a first
        // check point after a tick past one interval is refused itself. Neither tick is negative,
        // so the subtraction cannot overflow.
        if ((hasChecks || isCheck) && tick - lastCheck > RunRecording::kSyncEveryTicks) {
            return fail("tick " + std::to_string(tick) + " comes more than " +
                        std::to_string(RunRecording::kSyncEveryTicks) +
                        " ticks after the check point before it, which a recorded run never does");
        }
        return true;
    }

    // Starts the message with the line number; load() puts the path and a colon in front, giving
    // "run.txt:12: a bad game line". It returns false so that callers can return its result
    // directly.
    bool fail(const std::string& why) {
        error = std::to_string(number) + ": " + why;
        return false;
    }

    // The sections in the order they are passed through; line() moves forward one at a time and
    // never back.
    enum class Part { Magic, Header, Events, End, Done };
    RunRecording& recording;
    Part part = Part::Magic;
    bool hasSeed = false;
    int number = 0;
    // Where the run stood at its last check point: no tick lies more than one check interval
    // past it in a recording the recorder wrote.
    long long lastCheck = 0;
    bool hasChecks = false;
};

}  // namespace

// Refuses what is no regular file or is too large before opening it, then reads character by
// character, so that no more than one line of limited length is in memory besides the parsed
// recording. On false, error is a full sentence with the path, and recording may be partly filled.
bool RunRecording::load(const std::string& path, RunRecording& recording, std::string& error) {
    const std::string quoted = "\"" + quoteInput(path) + "\"";
    std::error_code failed;
    const std::filesystem::file_status status = std::filesystem::status(path, failed);
    if (!std::filesystem::exists(status)) {
        error = "cannot read " + quoted + ": there is no such file";
        return false;
    }
    // Looked at by name before it is opened: a pipe or a device would block or never end.
    if (std::filesystem::is_directory(status)) {
        error = quoted + " is a folder, not a recording";
        return false;
    }
    if (!std::filesystem::is_regular_file(status)) {
        error = quoted + " is not a regular file (a device, a pipe or a socket), not a recording";
        return false;
    }
    const std::uintmax_t size = std::filesystem::file_size(path, failed);
    // Shifting by 20 bits turns bytes into whole units of 1048576. When the size cannot be told,
    // the count kept while reading still holds the limit.
    if (!failed && size > kLargestFile) {
        error = quoted + " is " + std::to_string(size >> 20) + " MB, more than the " +
                std::to_string(kLargestFile >> 20) + " MB a recording may have";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + quoted;
        return false;
    }
    RecordingReader reader(recording);
    std::string line;
    int number = 0;
    // Counts the bytes taken, line breaks included, since the file may grow after its size was
    // looked up.
    std::uintmax_t read = 0;
    for (;;) {
        line.clear();
        bool ended = false;
        bool tooLong = false;
        for (int c; (c = in.get()) != std::char_traits<char>::eof();) {
            if (c == '\n') {
                ended = true;
                break;
            }
            // Tested before the character is added: a line of exactly kLongestLine bytes passes
            // when its line break comes next, and one byte more stops the reading. parse() draws
            // the limit at the same length.
            if (line.size() >= kLongestLine) {
                tooLong = true;
                break;
            }
            line.push_back(static_cast<char>(c));
        }
        // An empty line that has its line break is not the end; it goes to the reader and is
        // counted.
        if (line.empty() && !ended && !tooLong) break;  // the end of the file
        ++number;
        read += line.size() + 1;
        if (tooLong || read > kLargestFile) {
            error = quoteInput(path) + ":" + std::to_string(number) + ": a line longer than " +
                    std::to_string(kLongestLine) + " bytes" +
                    (number == 1 ? ", not a brinehook recording" : "");
            return false;
        }
        // Only the last line can lack its line break, and it takes the path for cut lines.
        const bool taken = ended ? reader.line(line, number) : reader.cutLine(line, number);
        if (!taken) {
            error = quoteInput(path) + ":" + reader.error;
            return false;
        }
        if (!ended) break;
    }
    // A read error also looks like the end of the file to the loop above, and would otherwise pass
    // for a recording cut short.
    if (in.bad()) {
        error = "cannot read " + quoted;
        return false;
    }
    if (!reader.end(number + 1)) {
        error = quoteInput(path) + ":" + reader.error;
        return false;
    }
    return true;
}

// The same reading from a text in memory. Messages begin with the line number, as there is no path
// to name.
bool RunRecording::parse(const std::string& text, RunRecording& recording, std::string& error) {
    RecordingReader reader(recording);
    int number = 0;
    std::size_t start = 0;
    // A text that ends in a line break leaves start at its size, so no empty extra line is read.
    while (start < text.size()) {
        const std::size_t lineEnd = text.find('\n', start);
        const bool ended = lineEnd != std::string::npos;
        const std::string line = text.substr(start, (ended ? lineEnd : text.size()) - start);
        ++number;
        if (line.size() > kLongestLine) {
            error = std::to_string(number) + ": a line longer than " +
                    std::to_string(kLongestLine) + " bytes";
            return false;
        }
        if (!(ended ? reader.line(line, number) : reader.cutLine(line, number))) {
            error = reader.error;
            return false;
        }
        if (!ended) break;
        start = lineEnd + 1;
    }
    if (!reader.end(number + 1)) {
        error = reader.error;
        return false;
    }
    return true;
}

namespace {

// Writes what parsePadEvent() reads after "pad". A plugged or unplugged pad is told by pressed, as
// there is no field of its own for it.
std::string padText(const GamepadEvent& pad) {
    switch (pad.kind) {
        case GamepadEvent::Kind::Button:
            return std::string("button ") + gamepadButtonName(pad.button) +
                   (pad.pressed ? " down" : " up");
        case GamepadEvent::Kind::Stick:
            return std::string("stick ") + (pad.stick == GamepadStick::Left ? "left " : "right ") +
                   floatText(pad.value.x) + " " + floatText(pad.value.y);
        case GamepadEvent::Kind::Connected:
            return pad.pressed ? "plugged" : "unplugged";
    }
    return "unplugged";
}

}  // namespace

// Writes everything up to and including "start", in the newest format. Names and keys have their
// spaces escaped because a value follows them; a value that runs to the end of the line keeps its
// spaces.
std::string RunRecording::headerText() const {
    std::string out = kMagicWord + " " + std::to_string(kFormatVersion) + "\n";
    out += "game " + escape(game, false) + "\n";
    out += "seed " + std::to_string(seed) + "\n";
    // An empty language is left out, since the reader takes only two bytes and would refuse the
    // line.
    if (!language.empty()) out += "language " + escape(language, true) + "\n";
    for (const auto& [name, value] : fields) {
        out += "field " + escape(name, true) + " " + escape(value, false) + "\n";
    }
    for (const Settings::Entry& entry : settings) {
        // The space after the kind is written even before an empty text: the line then ends in a
        // space, and the reader finds an empty third field.
        out += "setting " + escape(entry.key, true) + " " + kindName(entry.kind) + " ";
        out += entry.kind == Settings::Entry::Kind::Text ? escape(entry.text, false)
                                                         : std::to_string(entry.number);
        out += "\n";
    }
    out += "start\n";
    return out;
}

// One event as parseEvent() reads it, with its line break: a space key pressed after 120 ticks
// gives "120 key space down". The line break matters, as the reader drops a last event line
// without one.
std::string RunRecording::eventLine(const RecordedEvent& event) {
    std::string out = std::to_string(event.tick) + " ";
    switch (event.kind) {
        case RecordedEvent::Kind::Touch:
            out += std::string("touch ") + phaseName(event.phase) + " " + floatText(event.point.x) +
                   " " + floatText(event.point.y);
            break;
        case RecordedEvent::Kind::Key:
            out += std::string("key ") + keyName(event.key) + (event.pressed ? " down" : " up");
            break;
        case RecordedEvent::Kind::Frame:
            // Cut to whole pixels, because the reader takes the sides as integers and would refuse
            // a decimal point.
            out += "frame " + std::to_string(static_cast<int>(event.frame.width)) + " " +
                   std::to_string(static_cast<int>(event.frame.height));
            break;
        case RecordedEvent::Kind::Sync:
            out += "sync " + std::to_string(event.draws);
            break;
        case RecordedEvent::Kind::Focus:
            out += std::string("focus ") + (event.pressed ? "gained" : "lost");
            break;
        case RecordedEvent::Kind::Pad:
            out += "pad " + padText(event.pad);
            break;
    }
    return out + "\n";
}

// Both closing lines in one text. Escaping keeps a summary of several lines on a single one, with
// each break written as a backslash and an n, as the reader accepts nothing but one summary line
// after the end.
std::string RunRecording::endText(long long endTick, const std::string& summary) {
    return "end " + std::to_string(endTick) + "\nsummary " + escape(summary, false) + "\n";
}

}  // namespace engine
