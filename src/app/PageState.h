#pragma once

#include <string>

// A read-only look at the running game for tests that drive the browser build from outside:
// which scene runs, whether the run is paused, where the captain is and how much rum he has
// left (each throw costs one), and how many touches the game heard. One line of JSON; the page
// reads it through window.brinehookState() (web/site/page.js). It changes nothing.
std::string describePageState();
