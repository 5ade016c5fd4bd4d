/*
 * Declares the engine's command line options and the rules between them. Each option is registered
 * with a target: switches get a bool, values get a reader that stores the text or refuses it with
 * an error. Rules that involve several options are separate checks, which look at the fields the
 * readers have filled and so mean something only after the arguments are read. The readers and
 * checks hold references or pointers into the LaunchOptions object, so it must stay alive and in
 * place for as long as the CommandLine may call them.
 */
#include "engine/platform/LaunchOptions.h"

#include <cctype>

#include "engine/base/Log.h"
#include "engine/platform/CommandLine.h"
#include "engine/platform/RendererChoice.h"

namespace engine {

namespace {

// Builds a reader that accepts whatever text it is given and never sets the error. It captures the
// target by reference, so the string must outlive the reader.
CommandLine::ValueReader text(std::string& target) {
    return [&target](const std::string& value, std::string&) {
        target = value;
        return true;
    };
}

// The length is tested first, so both indexes are valid. The casts matter because isalpha is
// undefined for negative char values, which bytes outside ASCII can be. "de" and "DE" pass, "deu"
// and "d1" do not; whether the language exists is not checked here.
bool isLanguageCode(const std::string& code) {
    return code.size() == 2 && std::isalpha(static_cast<unsigned char>(code[0])) &&
           std::isalpha(static_cast<unsigned char>(code[1]));
}

}  // namespace

void LaunchOptions::addTo(CommandLine& commandLine) {
    commandLine.addSwitch("--help", "show this help and exit", help);
    commandLine.addSwitch("--version", "print the version and exit", version);
    commandLine.addSwitch("--headless", "run without a window and without sound", headless);
    // The upper bound fits a long long easily, so the cast cannot yield a negative number and -1
    // keeps its meaning of no limit. At 120 ticks a second, 1000000000 ticks are about 96 days.
    commandLine.addValue(
        "--ticks", "N", "stop after N logic ticks (120 a second)",
        CommandLine::wholeNumber("--ticks", 0, 1000000000ULL, [this](unsigned long long n) {
            ticks = static_cast<long long>(n);
        }));
    commandLine.addValue("--screenshot", "FILE",
                         "write the last frame drawn as a PNG when the run stops",
                         text(screenshotPath));
    commandLine.addValue("--assets", "DIR",
                         "load the game's files from DIR (default: the installed ones)",
                         text(assetDir));
    commandLine.addValue("--data-dir", "DIR", "keep the player's settings in DIR", text(dataDir));
    commandLine.addValue("--lang", "xx", "use the language with this two-letter code",
                         [this](const std::string& value, std::string& error) {
                             // A refused value returns before the assignment, so start.language
                             // keeps what it had.
                             if (!isLanguageCode(value)) {
                                 error =
                                     "--lang wants a two-letter language code such as de, "
                                     "not \"" +
                                     quoteInput(value) + "\"";
                                 return false;
                             }
                             start.language = value;
                             return true;
                         });
    // The full unsigned range is allowed, so no number is left over to mean "not given"; hasSeed
    // records that instead, and --seed 0 counts as a seed.
    commandLine.addValue("--seed", "N", "seed the random numbers, for a reproducible run",
                         CommandLine::wholeNumber("--seed", 0, ~0ULL, [this](unsigned long long n) {
                             start.seed = n;
                             start.hasSeed = true;
                         }));
    commandLine.addSwitch("--show-bodies",
                          "draw the outline of every physics body on top of the frame",
                          drawing.showBodies);
    // The limit of 1000000 keeps the cast to int lossless. frameEveryAsked is needed because
    // --frame-every 30 equals the default and could not be told from an absent option by its
    // value.
    commandLine.addValue(
        "--frame-every", "N", "with --headless: draw one frame every N ticks (default 30)",
        CommandLine::wholeNumber("--frame-every", 1, 1000000ULL, [this](unsigned long long n) {
            drawing.headlessFrameEvery = static_cast<int>(n);
            drawing.frameEveryAsked = true;
        }));
    commandLine.addValue("--film", "DIR", "with --headless: also write every frame drawn into DIR",
                         text(drawing.filmDir));
    commandLine.addValue("--renderer", "KIND",
                         "auto (default), accelerated or software; also BRINEHOOK_RENDERER",
                         [this](const std::string& value, std::string& error) {
                             // Parsed only to validate the value; the text itself is stored,
                             // because an empty string must remain possible to mean that no
                             // renderer was asked for here.
                             RendererKind kind;
                             if (!parseRendererKind(value, kind)) {
                                 error = "--renderer wants auto, accelerated or software, not \"" +
                                         quoteInput(value) + "\"";
                                 return false;
                             }
                             drawing.renderer = value;
                             return true;
                         });
    commandLine.addValue("--record", "FILE",
                         "write the seed and every touch and key of the run into FILE",
                         text(input.recordPath));
    commandLine.addValue("--replay", "FILE",
                         "play a recorded run back (live input is ignored) and tell if it went "
                         "the same way",
                         text(input.replayPath));
    // A flag that only means something headless is refused without it, rather than ignored.
    commandLine.addCheck([this](std::string& error) {
        if (headless) return true;
        // Text options show that they were given by not being empty, while the frame interval
        // needs its flag. If both were given, the message names --film.
        if (!drawing.filmDir.empty() || drawing.frameEveryAsked) {
            error = std::string(drawing.filmDir.empty() ? "--frame-every" : "--film") +
                    " works only with --headless";
            return false;
        }
        return true;
    });
    // A replay starts from what the recording says; another start would be another run.
    commandLine.addCheck([this](std::string& error) {
        // Without a replay, none of the rules below apply, and a seed, language or data folder may
        // be combined freely.
        if (input.replayPath.empty()) return true;
        if (!input.recordPath.empty()) {
            error = "--record and --replay cannot go together";
            return false;
        }
        // Picks the first conflicting option in this order, so the message names just one: --seed
        // 5 --lang de with --replay complains about --seed. The seed is judged by hasSeed, so a
        // seed of 0 conflicts too. A null result means there is no conflict.
        const char* taken = start.hasSeed             ? "--seed"
                            : !start.language.empty() ? "--lang"
                            : !dataDir.empty()        ? "--data-dir"
                                                      : nullptr;
        if (!taken) return true;
        error =
            std::string(taken) + " cannot go with --replay: the recording says how the run starts";
        return false;
    });
}

}  // namespace engine
