#include "engine/platform/FloatText.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace engine {

namespace {
// Floating-point to_chars and from_chars: libstdc++ since GCC 11, not the browser's libc++.
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
constexpr bool kLibraryHasFloatChars = true;
#else
constexpr bool kLibraryHasFloatChars = false;
#endif
}  // namespace

std::string floatTextByHand(float value) {
    if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    if (value == 0.0f) return std::signbit(value) ? "-0" : "0";
    // The fewest significant digits that read back as the same float (9 always do).
    char scientific[40];
    int precision = 0;
    for (; precision < 9; ++precision) {
        std::snprintf(scientific, sizeof scientific, "%.*e", precision, static_cast<double>(value));
        if (std::strtof(scientific, nullptr) == value) break;
    }
    std::snprintf(scientific, sizeof scientific, "%.*e", precision, static_cast<double>(value));
    // Split "-d.ddde+XX" into its sign, digits and exponent.
    const std::string text = scientific;
    const bool negative = text[0] == '-';
    const std::size_t e = text.find('e');
    std::string digits;
    for (std::size_t i = negative ? 1 : 0; i < e; ++i) {
        if (text[i] != '.') digits += text[i];
    }
    const int exponent = std::atoi(text.c_str() + e + 1);
    // The fixed form from the same digits; the shorter of the two wins, fixed on a tie.
    std::string fixed;
    const int count = static_cast<int>(digits.size());
    if (exponent >= count - 1) {
        // A whole number is written with all its digits, exactly (as to_chars does).
        char whole[64];
        std::snprintf(whole, sizeof whole, "%.0f", std::fabs(static_cast<double>(value)));
        fixed = whole;
    } else if (exponent < 0) {
        fixed = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else {
        fixed = digits.substr(0, static_cast<std::size_t>(exponent) + 1) + "." +
                digits.substr(static_cast<std::size_t>(exponent) + 1);
    }
    const std::string shortScientific = text.substr(negative ? 1 : 0);
    const std::string& shorter = fixed.size() <= shortScientific.size() ? fixed : shortScientific;
    return negative ? "-" + shorter : shorter;
}

bool readFloatTextByHand(std::string_view text, float& value) {
    if (text.empty() || text.size() > 64) return false;
    const char first = text[0];
    // from_chars takes neither spaces nor a plus sign, nor hexadecimal without being asked.
    if (first != '-' && first != '.' && first != 'i' && first != 'n' && first != 'I' &&
        first != 'N' && (first < '0' || first > '9')) {
        return false;
    }
    const std::string copy(text);
    const std::size_t digit = copy[0] == '-' ? 1 : 0;
    if (copy.size() > digit + 1 && copy[digit] == '0' && (copy[digit + 1] | 0x20) == 'x') {
        return false;
    }
    char* end = nullptr;
    const float read = std::strtof(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size()) return false;
    value = read;
    return true;
}

std::string floatText(float value) {
    if constexpr (kLibraryHasFloatChars) {
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
        char buffer[32];
        const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
        return error == std::errc() ? std::string(buffer, end) : std::string("0");
#endif
    }
    return floatTextByHand(value);
}

bool readFloatText(std::string_view text, float& value) {
    if constexpr (kLibraryHasFloatChars) {
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
        if (text.empty()) return false;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        return error == std::errc() && end == text.data() + text.size();
#endif
    }
    return readFloatTextByHand(text, value);
}

}  // namespace engine
