/*
 * Checks how text keys become words in the device's language, from the XML table to a text field
 * on the screen. The fixture writes a main table and a user table into the test's own folder
 * before a run begins. Tests then switch the device's language and compare the looked-up,
 * bracketed or formatted text. Errors that a test provokes are named with ExpectError or counted
 * with Logged.
 */
#include "foundation/config/kio_app_params.h"
#include "foundation/foundation_test.h"
#include "foundation/localisation/localizator.h"
#include "foundation/localisation/localize_ui_text.h"

namespace foundation {
namespace {

using namespace engine;
using enum SystemLanguage;

// Each line holds a special case: a key given twice, where the later line wins; a tag XX that no
// language declares; a text with a bracketed key and an entity in it; an empty translation; and a
// key without English.
constexpr std::string_view table = R"(<body>
  <Languages><English tag="EN"/><Russian tag="RU"/><Chinese tag="ZH"/><German tag="DE"/></Languages>
  <Text>
    <Line text="deer"><EN>Overruled</EN></Line>
    <Line text="deer"><EN>Deer</EN><RU>благородный ОЛЕНЬ</RU><ZH>鹿</ZH><XX>?</XX></Line>
    <Line text="red fox 2"><EN>[deer] &amp; co</EN></Line>
    <Line text="ёж"><EN/></Line>
    <Line text="wolf"><RU>волк</RU></Line>
  </Text></body>)";

class LocalisationTest : public FoundationTest {
protected:
    LocalisationTest() {
        folder.Write("localisation/loc.xml", table);
        // Repeats a key of the main table. Its English loses to the main table's, while its German
        // fills a gap there.
        folder.Write("localisation/user_loc.xml", R"(<body><Text>
            <Line text="deer"><EN>Stag</EN><DE>Hirsch</DE></Line></Text></body>)");
    }

    void OnRunStarted() override {
        FoundationTest::OnRunStarted();
        *KioAppParamsInside::availableLanguages = {"US", "RU"};
    }
};

TEST_F(LocalisationTest, AKeyIsLookedUpInTheDevicesLanguageWithFallbacks) {
    struct Case {
        SystemLanguage device;
        const char *key, *text;
    };
    // A language without a translation falls back to English, as Polish and French do. If English
    // is empty or absent too, the key itself is shown: "wolf" stays "wolf" in German although
    // Russian has a word. An unknown key gives a message instead and is logged.
    const Case cases[] = {
        {English, "deer", "Deer"},
        {Russian, "deer", "благородный ОЛЕНЬ"},
        {Polish, "deer", "Deer"},
        {ChineseSimplified, "deer", "鹿"},
        {French, "deer", "Deer"},
        {German, "deer", "Hirsch"},
        {English, "ёж", "ёж"},
        {German, "wolf", "wolf"},
        {English, "elk", "String 'elk' not found (dl: True)"},
    };
    for (const Case& c : cases) {
        // Changed without a restart, so each look-up has to follow the language of the moment.
        Device::Current().language = c.device;
        EXPECT_EQ(Localizator::GetString(c.key), c.text);
    }
    ExpectError("Localizator: String 'elk' not found");
}

TEST_F(LocalisationTest, BracketedKeysAreReplacedOnceAndInLinearTime) {
    // Searching the rest of the text anew from each of the 300000 open brackets would take some 45
    // billion steps, so a quadratic search shows itself by its running time.
    const std::string endless = "[" + std::string(300000, 'a') + "!]" + std::string(300000, '[');
    // Inserted text is not searched again: "[red fox 2]" brings in "[deer]", which stays. Of
    // doubled brackets the inner pair is replaced. Stray brackets and "[50%]" pass unchanged.
    const std::pair<std::string, std::string> cases[] = {
        {"A [deer], a [red fox 2].", "A Deer, a [deer] & co."},
        {"[[deer]] [ёж]", "[Deer] ёж"},
        {"] [50%] [deer", "] [50%] [deer"},
        {endless, endless},
    };
    for (const auto& [source, result] : cases) {
        // Compared with == inside EXPECT_TRUE so that a failure prints 40 bytes and not two texts
        // of 600000.
        EXPECT_TRUE(Localizator::Localize(source) == result) << source.substr(0, 40);
    }
}

TEST_F(LocalisationTest, ATranslationThatIsNoPatternIsShownWithItsValueAndReportedOnce) {
    folder.Write("localisation/user_loc.xml", R"(<body><Text><Line text="left">
        <EN>Time left: {0}</EN><RU>Осталось: {1}</RU><DE>Restzeit: {</DE></Line></Text></body>)");
    // One value is given, so {0} is the sole valid place. {1} and a lone brace leave the text as
    // it is, with the value added after a blank. Russian comes twice, yet the three faulty uses
    // must log two reports.
    const std::pair<SystemLanguage, std::string> cases[] = {
        {English, "Time left: 01:30"},
        {Russian, "Осталось: {1} 01:30"},
        {Russian, "Осталось: {1} 01:30"},
        {German, "Restzeit: { 01:30"},
    };
    for (const auto& [language, text] : cases) {
        Device::Current().language = language;
        EXPECT_EQ(Localizator::Format("left", {"01:30"}), text);
    }
    EXPECT_EQ(Logged("is no pattern for 1 values"), 2);
    ExpectError("The text \"Осталось: {1}\" of 'left' is no pattern for 1 values");
    ExpectError("The text \"Restzeit: {\" of 'left'");
}

TEST_F(LocalisationTest, ATextFieldIsLocalisedOnceInUnicodesLetterCase) {
    Device::Current().language = Russian;
    for (const bool capitals : {true, false}) {
        Text& field = Spawn<Text>([&](Text& text) {
            text.text = "[deer]";
            auto& localiser = text.Object().Add<LocalizeUIText>();
            (capitals ? localiser.upperText : localiser.firstToUpper) = true;
        });
        Step();
        // The table has "благородный ОЛЕНЬ", so the second form must also lower the letters after
        // the first. A conversion limited to ASCII would change nothing here.
        EXPECT_EQ(field.text, capitals ? "БЛАГОРОДНЫЙ ОЛЕНЬ" : "Благородный олень");
        // The component removes itself once it has done its work.
        EXPECT_FALSE(field.Object().Find<LocalizeUIText>());
    }
}

TEST_F(LocalisationTest, ABrokenTableIsReportedAndLeavesNoStrings) {
    std::vector<std::string> broken = {"<body><Languages><Klingon/></Languages></body>", "<body/>"};
    // Cuts the table after every 17th byte, beginning with an empty file, so a cut may fall inside
    // a tag or a letter. The closing tag is never complete.
    for (std::size_t length = 0; length < table.size(); length += 17) {
        broken.emplace_back(table.substr(0, length));
    }
    for (const std::string& text : broken) {
        folder.Write("localisation/loc.xml", text);
        // The new file is read in a new run. The user table still has "deer", but it must not
        // count when the main table fails. Each broken table is reported once, hence the count
        // below.
        Restart();
        EXPECT_FALSE(Localizator::HasString("deer"));
    }
    EXPECT_EQ(Logged("Localizator: Can't load loc file! ("), int(broken.size()));
    ExpectError("Can't load loc file!");
}

}  // namespace
}  // namespace foundation
