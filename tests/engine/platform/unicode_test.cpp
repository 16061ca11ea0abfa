#include "engine/platform/unicode.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

TEST(UnicodeTest, ATextInLatin1KeepsItsLettersAndMakesItsTypographyPlain) {
    struct Case {
        const char* text;
        std::optional<std::string> drawn;
    };
    for (const Case& c : {
             Case{"Spielstände läuft", "Spielstände läuft"},
             Case{"Fermez d’abord l’autre copie « vite » … – fin",
                  "Fermez d'abord l'autre copie « vite » ... - fin"},
             Case{"“quoted” — said ‘so’", "\"quoted\" - said 'so'"},
             Case{"Spoor уже запущен", std::nullopt},
             Case{"Spoor 已在使用这些存档运行", std::nullopt},
             Case{"Spoor はすでに", std::nullopt},
             Case{"€", std::nullopt},
             Case{"", ""},
         }) {
        EXPECT_EQ(InLatin1(c.text), c.drawn) << c.text;
    }
}

}  // namespace
}  // namespace engine
