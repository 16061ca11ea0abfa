/*
 * Checks the shipped localisation table from three sides: that it is complete, that it holds the
 * keys which game records build, and that the fonts can draw it. The fixture reads the XML afresh
 * for each test into language tags and lines, and the tests walk these directly. Look-ups are left
 * out because they could hide a gap.
 */
#include <set>

#include <fmt/core.h>

#include "content/animals/species.h"
#include "content/hunt/quests/quest_book.h"
#include "content/items/catalogue.h"
#include "content/menu/hunt_cards.h"
#include "engine/platform/unicode.h"
#include "engine/platform/xml.h"
#include "engine/scene/resources.h"
#include "engine/ui/paint/typeface.h"
#include "support/engine_test.h"

namespace content {
namespace {

using namespace engine;

/// The shipped table, as it is written rather than as the look-ups fill it in.
class WordingTest : public support::EngineTest {
protected:
    void OnRunStarted() override {
        const XmlElement file = ParseXml(Resources::Load<TextAsset>("localisation/loc")->text);
        const XmlElement& body = *file.LastChild("body");
        for (const XmlElement& language : body.LastChild("Languages")->children)
            tags.push_back(language.Attribute("tag"));
        // Copied out of the parsed file, which is gone when this function returns.
        lines = body.LastChild("Text")->children;
    }

    std::vector<std::string> tags;
    std::vector<XmlElement> lines;
};

TEST_F(WordingTest, EveryLineIsWordedOnceInEachOfTheTenLanguages) {
    // Without any tags the inner loop below would check nothing and pass, so a wrong count ends
    // the test.
    ASSERT_EQ(tags.size(), 10);
    std::set<std::string> keys;
    for (const XmlElement& line : lines) {
        const std::string key = line.Attribute("text");
        EXPECT_TRUE(keys.insert(key).second) << key << " is written twice";
        for (const std::string& tag : tags) {
            // A missing element and an empty one both count as not worded.
            const XmlElement* words = line.LastChild(tag);
            EXPECT_TRUE(words && !words->text.empty()) << key << " has no " << tag;
        }
    }
}

// Keys that the game puts together from its records, which a look-up meets only once a player
// reaches the one screen that shows them. The table's lines are checked above for all languages.
TEST_F(WordingTest, EveryRecordsWordsAreInTheTable) {
    std::vector<std::string> used;
    for (const hunt::ItemRecord& item : AllItems()) {
        used.push_back(item->NameItem);
        // A weapon needs two lines, one under its name and one under the name with "_about" added.
        if (item->ItemType == hunt::TypeItem::Weapon) used.push_back(item->NameItem + "_about");
    }
    RegisterAnimals();  // The quests that release them name them.
    std::vector quests{TutorialQuest()};
    for (const char* ground : {"forest", "lake", "valley"})
        std::ranges::move(QuestsOf(ground), std::back_inserter(quests));
    for (const auto& quest : quests) {
        for (const hunt::TaskDescription& task : quest->mission.task)
            used.push_back(task.description);
    }
    // Each card brings three keys: its scene, its text and its mode.
    for (const HuntCard& card : ReadHuntCards())
        used.insert(used.end(), {card.scene, card.TextKey(), card.ModeKey()});

    std::set<std::string> keys;
    for (const XmlElement& line : lines) keys.insert(line.Attribute("text"));
    for (const std::string& key : used) EXPECT_TRUE(keys.contains(key)) << key;
}

TEST_F(WordingTest, EveryLetterIsInAShippedFont) {
    // A set, so that a letter is reported once for each font that lacks it, however many lines use
    // it.
    std::set<std::pair<char32_t, Font>> missing;
    const auto check = [&](std::string_view words) {
        for (const char32_t letter : DecodeUtf8(words)) {
            // Control characters such as line breaks are not drawn and need no glyph.
            if (letter < U' ') continue;
            for (const Font font : {Font::Regular, Font::Bold, Font::Condensed}) {
                // Index 0 stands for a letter that was not found.
                if (!Typeface::Find(font, letter).index) missing.insert({letter, font});
            }
        }
    };
    for (const XmlElement& line : lines) {
        for (const XmlElement& words : line.children) {
            check(words.text);
            check(ToUpper(words.text));  // Headings are set in capitals.
        }
    }
    for (const auto& [letter, font] : missing)
        ADD_FAILURE() << fmt::format("U+{:04X} is in no font for style {}", int(letter), int(font));
}

}  // namespace
}  // namespace content
