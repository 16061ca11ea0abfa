/*
 * Follows the links to the legal documents and the rating page, and records which addresses the
 * game asks the device to open. Most tests go through StartOnline, which also counts the
 * no-internet notices. That notice doubles as the reply when a link has no address to open, so the
 * tests check both the list and the count.
 */
#include "services/consent/legal_links.h"

#include "services/network/notification.h"
#include "support/menu_test.h"

namespace {

using namespace engine;
using services::Notification;
using services::NotificationType;
using services::TermsButton;

class LegalLinksTest : public support::MenuTest {
protected:
    /// A run in which addresses are noted rather than opened, and the network is there.
    void StartOnline() {
        // The restart comes first, so the hooks below belong to the run that the test then uses.
        Restart();
        Device::Current().openAddress = [this](const std::string& url) { opened.push_back(url); };
        Device::Current().reachability = [] { return Reachability::ViaLocalAreaNetwork; };
        Notification::ShowNotification->Add([this](NotificationType kind) {
            if (kind == NotificationType::NoInternet) ++noInternet;
        });
    }

    std::vector<std::string> opened;
    // Since StartOnline reports a local network, a count here comes from a link without a usable
    // address.
    int noInternet = 0;
};

TEST_F(LegalLinksTest, OpenTheirAddressesAndSayWhenThereIsNoInternet) {
    Device::Current().openAddress = [&](const std::string& url) { opened.push_back(url); };
    AwaitMenu();
    Follow({"Settings"});
    EXPECT_FALSE(IsShown("No internet"));
    Follow({"Terms of use", "Privacy policy", "Rate"});
    // The addresses are opened even though the notice appears as well.
    EXPECT_THAT(opened, testing::ElementsAre(game.termsUrl, game.privacyUrl, game.ratingUrl));
    EXPECT_TRUE(IsShown("No internet"));
}

TEST_F(LegalLinksTest, AnAddressOfBlanksCountsAsNone) {
    // Set before StartOnline, so the new run begins with the blank address.
    game.termsUrl = " \t ";
    StartOnline();
    AwaitMenu();
    Follow({"Settings", "Privacy policy"});
    EXPECT_THAT(opened, testing::ElementsAre(game.privacyUrl));
    EXPECT_EQ(noInternet, 0);
    Follow({"Terms of use"});
    EXPECT_THAT(opened, testing::ElementsAre(game.privacyUrl));
    EXPECT_EQ(noInternet, 1);
    EXPECT_TRUE(IsShown("No internet"));
}

TEST_F(LegalLinksTest, BeforeTheStartUpHasEndedATermsButtonOpensNothing) {
    StartOnline();
    auto& link = Spawn<TermsButton>([](TermsButton& terms) {
        terms.term = TermsButton::Terms::TermsOfUse;
        terms.Object().Add<Button>();
        // Waiting for the menu changes scenes, and the same button must survive to be clicked
        // again.
        KeepAcrossScenes(terms.Object());
    });
    const Ref<Button> button = link.Object().Get<Button>();
    button->clicked.Raise();
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(noInternet, 1);

    // The same button, once the services are up.
    AwaitMenu();
    button->clicked.Raise();
    EXPECT_THAT(opened, testing::ElementsAre(game.termsUrl));
    // Still one: the second click opened the terms and added no notice.
    EXPECT_EQ(noInternet, 1);
}

TEST_F(LegalLinksTest, ATermsButtonOfAKindWithoutADocumentOpensNothing) {
    StartOnline();
    AwaitMenu();
    auto& link = Spawn<TermsButton>([](TermsButton& terms) {
        // The cast makes a kind that has no document, which is answered like a blank address.
        terms.term = TermsButton::Terms(2);
        terms.Object().Add<Button>();
    });
    link.Object().Get<Button>().clicked.Raise();
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(noInternet, 1);
}

}  // namespace
