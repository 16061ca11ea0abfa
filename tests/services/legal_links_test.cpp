#include "support/menu_test.h"

namespace {

using LegalLinksTest = support::MenuTest;

TEST_F(LegalLinksTest, OpenTheirAddressesAndSayWhenThereIsNoInternet) {
    std::vector<std::string> opened;
    engine::Device::Current().openAddress = [&](const std::string& url) { opened.push_back(url); };
    AwaitMenu();
    Follow({"Settings"});
    EXPECT_FALSE(IsShown("No internet"));
    Follow({"Terms of use", "Privacy policy", "Rate"});
    EXPECT_THAT(opened, testing::ElementsAre(game.termsUrl, game.privacyUrl, game.ratingUrl));
    EXPECT_TRUE(IsShown("No internet"));
}

}  // namespace
