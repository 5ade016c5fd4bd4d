// The game's start-up lives here.
