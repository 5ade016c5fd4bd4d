#pragma once

// The hints a newcomer is shown once during a run (how to throw, to take the parrot's weapon, to
// strike, what fills the rum bar), and whether each has been shown. Every call reads or writes
// the stored settings at once, so a returning player never sees a hint again.
class NewcomerHints {
public:
    enum class Hint { Throw, Parrot, Strike, Rum };

    static bool isShown(Hint hint);
    // Stores the hint as shown, in a store step of its own (or of the caller's).
    static void markShown(Hint hint);
    // The stored key of a hint; stored files depend on these texts: never rename one.
    static const char* keyOf(Hint hint);
};
