/*
 * Keeps one stored flag per hint; reading and marking both get their key from keyOf, so they
 * cannot drift apart.
 */
#include "data/NewcomerHints.h"

#include "engine/storage/Settings.h"

const char* NewcomerHints::keyOf(Hint hint) {
    switch (hint) {
        case Hint::Throw:
            return "hint_throw_shown";
        case Hint::Parrot:
            return "hint_parrot_shown";
        case Hint::Strike:
            return "hint_strike_shown";
        case Hint::Rum:
            return "hint_rum_shown";
    }
    // Only a value outside the enum gets here; all such values share one flag.
    return "hint_unknown_shown";
}

bool NewcomerHints::isShown(Hint hint) {
    return engine::Settings::shared().getBool(keyOf(hint), false);
}

void NewcomerHints::markShown(Hint hint) {
    engine::Settings::Transaction step;
    engine::Settings::shared().setBool(keyOf(hint), true);
}
