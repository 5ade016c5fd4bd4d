#pragma once

#include <functional>
#include <string>

namespace engine::platform {

// Whether the platform calls the frame loop itself (the browser, once per animation frame)
// rather than the program running it in a loop of its own.
bool runsLoopItself();
// Hands one pass of the frame loop to the platform, which calls it until it returns false.
// Only where runsLoopItself(); does not return there (the browser unwinds the caller's stack).
void runLoop(std::function<bool()> pass);

// The size in CSS pixels of the page's canvas the game draws into; false outside a page.
bool pageViewSize(int& width, int& height);

// The store's files changed and form a whole (a transaction committed): the browser copies
// its folder to lasting storage soon after, between two frames; elsewhere the files are
// already on disk.
void storeCommitted();
// Whether this copy of the game may write the store: false in a browser tab while another tab
// of the same game holds the store.
bool storeWritable();

}  // namespace engine::platform
