#pragma once

// Where the play field's sea surface is drawn: the top of the front wave, which the play scene
// puts with its middle a sixth of its height above the bottom of the screen and draws over
// everything in the sea. Whatever floats or waits in the sea shows the player only what is
// above it, so that is where what can be hit has to be.
struct PlayField {
    // The height of the front wave's top, in the play scene's coordinates.
    static float seaSurface();
    // The lowest an origin may be for what reaches `depth` below it to clear the surface.
    static float showingAbove(float depth);
    // Where the middle of something this tall is when all of it floats just above the surface.
    static float floatingHeight(float height) { return showingAbove(height / 2.0f); }
    // A little water between the surface and what floats on it.
    static constexpr float kFreeboard = 6.0f;
};
