#include <cstdlib>

#include <gtest/gtest-spi.h>

#include "engine/platform/identifiers.h"
#include "engine/platform/numbers.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using DeviceTest = support::EngineTest;

TEST_F(DeviceTest, TheFixtureFailsOnAnErrorLineThatNobodyExpected) {
    Log::Error("the dog is loose");
    EXPECT_NONFATAL_FAILURE(TearDown(), "the dog is loose");
    logLines.clear();
}

TEST_F(DeviceTest, TheLanguageComesFromTheStrongestLocaleVariable) {
    setenv("SPOOR_DEVICE_ID", "test", 1);
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    setenv("LANG", "de_DE.UTF-8", 1);
    EXPECT_EQ(Device::OfThisMachine().language, SystemLanguage::German);
    setenv("LC_ALL", "ja_JP.UTF-8", 1);
    EXPECT_EQ(Device::OfThisMachine().language, SystemLanguage::Japanese);
}

TEST_F(DeviceTest, TheIdentifierIsStableAndComesFromTheFirstSourceThatHasOne) {
    const auto stored = folder.Path() / "config/device-id";
    const auto machine = folder.Write("machine-id", "0123abcd\n");
    const std::string hashed = FindDeviceIdentifier("", stored, machine);
    EXPECT_THAT(hashed, testing::Not(testing::HasSubstr("0123abcd")));
    EXPECT_EQ(FindDeviceIdentifier("", stored, machine), hashed);
    EXPECT_NE(FindDeviceIdentifier("", stored, folder.Write("other", "0123abce")), hashed);

    const std::string random = FindDeviceIdentifier("", stored, folder.Write("empty", ""));
    EXPECT_EQ(FindDeviceIdentifier("", stored, machine), random);
    EXPECT_EQ(FindDeviceIdentifier("chosen", stored, machine), "chosen");
    EXPECT_THROW(FindDeviceIdentifier("", machine / "impossible", ""), std::runtime_error);
}

TEST_F(DeviceTest, LocalesNameTheirLanguage) {
    using enum SystemLanguage;
    const std::pair<const char*, SystemLanguage> cases[] = {
        {"de_AT.UTF-8", German}, {"pt-BR", Portuguese}, {"zh_TW", ChineseTraditional},
        {"JA", Japanese},        {"C.UTF-8", Unknown},  {"", Unknown}};
    for (const auto& [code, language] : cases) EXPECT_EQ(LanguageOfCode(code), language) << code;
}

TEST_F(DeviceTest, NumbersAreWrittenInTheDevicesFormatAndReadInEither) {
    Device::Current().decimalSeparator = ',';
    EXPECT_EQ(FormatNumber(0.1f), "0,1");
    EXPECT_EQ(ParseFloat("0,1"), 0.1f);
    EXPECT_EQ(ParseFloat("-1.5"), -1.5f);
    for (const char* text : {"", "1,2,3", "12 m", "nan", "1e99"}) EXPECT_FALSE(ParseFloat(text));
    EXPECT_FALSE(ParseInt("2147483648"));
}

TEST_F(DeviceTest, DatesAreReadWholeAndInUtc) {
    const std::pair<const char*, const char*> cases[] = {
        {"2026-12-31T21:30-05:00", "2027-01-01 02:30:00"},
        {"2026-03-04T05:06:07.1234567+01:00", "2026-03-04 04:06:07"},
        {"2026-03-04T05:06Z", "2026-03-04 05:06:00"},
        {"2026-02-30T05:06Z", "none"},
        {"2026-03-04T05:06 or so", "none"},
        {"", "none"},
        // An offset that carries a date out of the four-digit years: it could not be written back.
        {"0000-01-01T02:20+05", "none"},
        {"9999-12-31T23:00-05:00", "none"},
        {"0000-01-01T02:20-05", "0000-01-01 07:20:00"},
    };
    for (const auto& [text, utc] : cases) {
        const auto time = ParseIsoDate(text);
        EXPECT_EQ(time ? FormatDate(*time, "%F %T") : "none", utc) << text;
    }
    EXPECT_EQ(FormatTimeSpan(49h + 2min + 5s + 250ms, R"(d'd 'hh\:mm:ss.ff\)"), "2d 01:02:05.25");
}

TEST_F(DeviceTest, TheGamesDateFormatsReadOnlyWholeRealDates) {
    struct Case {
        const char *format, *text, *utc;
    };
    const Case cases[] = {
        {"%FT%T", "2026-12-29T17:14:54", "2026-12-29 17:14:54"},
        {"%FT%T", "2026-12-29T17:14", "none"},  // Breaks off before the seconds.
        {"%FT%T", "2026-12-29T17:14:5x", "none"},
        {"%m/%d/%Y %H:%M", "02/29/2028 23:59", "2028-02-29 23:59:00"},
        {"%m/%d/%Y %H:%M", "02/29/2027 23:59", "none"},
        {"%m/%d/%Y %H:%M", "12/29/2026 24:00", "none"},
        {"%d.%m.%Y %H:%M:%S", "29.12.2026  7:05:09", "2026-12-29 07:05:09"},
        {"%Y/%m/%d %H:%M:%S", "2026/12/29 07:05:09 ", "none"},
        {"%F %H:%M%z", "2026-12-29 07:05+0130", "2026-12-29 05:35:00"},
    };
    for (const Case& c : cases) {
        const auto time = ParseDate(c.text, c.format);
        EXPECT_EQ(time ? FormatDate(*time, "%F %T") : "none", c.utc) << c.format << " " << c.text;
    }
    EXPECT_THROW(ParseDate("Tuesday", "%A"), std::invalid_argument);
}

}  // namespace
}  // namespace engine
