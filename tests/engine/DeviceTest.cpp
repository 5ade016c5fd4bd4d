/*
 * Checks the language code and the frame width that Device reports. The language tests put a
 * locale into the process environment and then ask for the code. The environment, the override and
 * the width outlive a single test, so TearDown clears the override and sets LANG back, and the
 * width test restores the width itself.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/base/Log.h"
#include "engine/files/Device.h"

using engine::Device;

namespace {

class DeviceTest : public ::testing::Test {
protected:
    void TearDown() override {
        Device::setLanguageOverride("");
        unsetenv("LANGUAGE");
        if (savedLang_)
            setenv("LANG", savedLang_->c_str(), 1);
        else
            unsetenv("LANG");
    }
    void useSystemLanguage(const char* lang) {
        // A LANG value saved by an earlier call is kept, so the second call in a test does not
        // replace it with de_DE.UTF-8.
        if (const char* current = std::getenv("LANG"); current && !savedLang_) savedLang_ = current;
        // In the usual locale lookup these variables win over LANG, so one inherited from the
        // shell could hide the language under test.
        unsetenv("LC_ALL");
        unsetenv("LC_MESSAGES");
        unsetenv("LANGUAGE");
        setenv("LANG", lang, 1);
    }
    std::optional<std::string> savedLang_;
};

TEST_F(DeviceTest, LanguageComesFromTheSystemLocale) {
    useSystemLanguage("de_DE.UTF-8");
    EXPECT_EQ(Device::languageCode(), "de");
    useSystemLanguage("pt_BR.UTF-8");
    EXPECT_EQ(Device::languageCode(), "pt");
}

TEST_F(DeviceTest, LanguageFallsBackToEnglish) {
    useSystemLanguage("C");
    EXPECT_EQ(Device::languageCode(), "en");
}

struct OverrideCase {
    const char* given;
    bool accepted;
    const char* expected;  // with the system language set to Spanish
};

class DeviceOverrideTest : public DeviceTest, public ::testing::WithParamInterface<OverrideCase> {};

TEST_P(DeviceOverrideTest, OnlyTwoLetterCodesOverrideTheSystem) {
    const OverrideCase& c = GetParam();
    useSystemLanguage("es_ES.UTF-8");
    // The problem count is shared by the whole process; starting from zero lets each case expect
    // exactly one report for a refusal.
    engine::resetReportedProblems();
    EXPECT_EQ(Device::setLanguageOverride(c.given), c.accepted);
    EXPECT_EQ(Device::languageCode(), c.expected);
    EXPECT_EQ(engine::reportedProblemCount(), c.accepted ? 0 : 1);
}

// An empty code is accepted and leaves the system's "es" in force, "RU" comes back in lower case,
// and "e/" has the right length but not two letters.
INSTANTIATE_TEST_SUITE_P(
    Codes, DeviceOverrideTest,
    ::testing::Values(OverrideCase{"fr", true, "fr"}, OverrideCase{"RU", true, "ru"},
                      OverrideCase{"", true, "es"}, OverrideCase{"eng", false, "es"},
                      OverrideCase{"../../etc", false, "es"}, OverrideCase{"e/", false, "es"},
                      OverrideCase{"d", false, "es"}));

TEST_F(DeviceTest, FrameWidthIsWhatThePlatformSet) {
    const int before = Device::frameWidth();
    EXPECT_GT(before, 0);
    Device::setFrameWidth(2560);
    EXPECT_EQ(Device::frameWidth(), 2560);
    // A width of 0 is ignored, so 2560 stays.
    Device::setFrameWidth(0);
    EXPECT_EQ(Device::frameWidth(), 2560);
    Device::setFrameWidth(before);
}

}  // namespace
