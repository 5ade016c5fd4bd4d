#pragma once

#include <string>

namespace engine {

// Facts about the device the game runs on.
class Device {
public:
    // The two-letter code (lower case) of the device's current language: the override when one
    // is set, else the first preferred locale the system names, else "en".
    static std::string languageCode();
    // Sets the language used instead of the system's (from "--lang xx"); empty clears it. Only a
    // two-letter code is taken (case does not matter); anything else is reported and ignored.
    static bool setLanguageOverride(const std::string& code);
    // The frame width in pixels: the window's drawable width, set by the platform layer, or the
    // configured width when headless. 1920 until something sets it.
    static int frameWidth();
    static void setFrameWidth(int pixels);
};

}  // namespace engine
