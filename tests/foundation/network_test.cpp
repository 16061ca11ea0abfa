/*
 * Checks the two requests of the program, for its configuration and for the time, against a server
 * on the same machine. The fixture points the configuration's address at that server. Each run
 * then gets a prepared answer, and the test looks at which source won: the answer, the copy in the
 * preferences or the built-in file. Requests are counted as well, because several consumers must
 * share one.
 */
#include <nlohmann/json.hpp>

#include "engine/platform/preferences.h"
#include "foundation/config/kel_static_data.h"
#include "foundation/config/kelconfigs_handler.h"
#include "foundation/config/kio_parse_json_config.h"
#include "foundation/foundation_test.h"
#include "foundation/time/date_time_utc_request_manager.h"
#include "support/loopback_server.h"

namespace foundation {
namespace {

using namespace engine;
using Answer = support::LoopbackServer::Answer;
using Handler = KelconfigsHandler;

class NetworkTest : public FoundationTest {
protected:
    NetworkTest() {
        // Done in the constructor, so the files are ready before a run reads them. EditConfig
        // throws if the text to replace is not in the file.
        EditConfig("app_config.json", "https://config.spoor.invalid", server.Url());
        folder.Write("config/default_storage_config.json", Config("built-in"));
    }

    static std::string Config(const std::string& source) {
        // Doubled braces are how fmt writes single ones. Config("first") gives a document whose
        // p.config.from is "first", and RunWith reads that word back to tell the sources apart.
        return fmt::format(R"({{"kioads_behaviour": 1, "p": {{"config": {{"from": "{}"}}}}}})",
                           source);
    }

    /// Where the configuration of a new run comes from.
    std::string RunWith(const Answer& answer) {
        // The answer has to be in place before the restart, and the shorter time-out before the
        // first call of KelConfigs, so that a hanging answer does not hold up the test.
        server.Serve("/api/v1/get-config", answer);
        Restart();
        Spawn<KioParseJsonConfig>();
        if (answer.hangs) *KelStaticData::url_timeOut = 0.05f;
        // Three consumers ask, but a run may send a single request; the next test counts them.
        for (int consumer = 0; consumer < 3; ++consumer) Handler::KelConfigs();
        // Whatever source won, the preferences must end up with the same document as the one in
        // use.
        EXPECT_EQ(ParseJson(Preferences::GetString("default_storage_config")), Handler::jsonNode());
        return TextOf(Member(Handler::jsonNode(), "p", "config", "from"));
    }

    support::LoopbackServer server;
};

TEST_F(NetworkTest, ARunSendsExactlyOneRequestOfExactlyThisForm) {
    RunWith({Config("fresh")});
    // Changes the mode that the second run sends from "live" to "test".
    EditConfig("app_config.json", "release", "beta");
    RunWith({Config("fresh")});

    const std::string uid = Preferences::GetString("uniqueID");
    EXPECT_THAT(uid, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    // Starts with the quote that closes the mode, so both bodies can be built from it. Both must
    // carry the same uid, which shows that it is kept across runs.
    const std::string rest =
        R"(","uid": ")" + uid +
        R"(", "configs":[{"provider":"balance","meta":{}},{"provider":"offers","meta":{}}]})";
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method + requests[0].target, "POST/api/v1/get-config");
    EXPECT_THAT(requests[0].headers,
                testing::Contains(testing::Pair("Content%20Type", "application/json")));
    EXPECT_THAT(requests[0].headers, testing::Not(testing::Contains(testing::Key("Content-Type"))));
    EXPECT_EQ(requests[0].body, R"({"mode": "live)" + rest);
    EXPECT_EQ(requests[1].body, R"({"mode": "test)" + rest);
}

TEST_F(NetworkTest, AFreshAnswerBeatsTheCacheWhichBeatsTheBuiltInFile) {
    // The body is a valid configuration, so it can be rejected by its status alone.
    const Answer down{Config("error page"), 500};
    EXPECT_EQ(RunWith(down), "built-in");
    EXPECT_EQ(RunWith({Config("first")}), "first");
    EXPECT_EQ(RunWith({Config("second")}), "second");

    // A server error, a login page with status 200, JSON cut after 30 characters, an array in
    // place of an object, an empty body, and a good document that comes too late. None may replace
    // "second", either in use or in the cache, since the next pass starts from that cache.
    for (const Answer& bad :
         {down, Answer{"<html>Log in</html>"}, Answer{Config("x").substr(0, 30)}, Answer{"[]"},
          Answer{""}, Answer{Config("late"), 200, true}}) {
        SCOPED_TRACE(bad.body);
        EXPECT_EQ(RunWith(bad), "second");
        EXPECT_EQ(*Handler::default_storage_config_load, "error");
    }
    // Of the six bad answers, just the hanging one reports a time-out.
    EXPECT_EQ(Logged("timeOut превышен"), 1);

    Preferences::SetString("default_storage_config", "{broken");
    EXPECT_EQ(RunWith(down), "built-in");

    // This run fills the cache under the current version. With the version changed, the cached
    // copy no longer counts and the built-in file is used.
    RunWith({Config("old version")});
    settings.device.appVersion = "99.0";
    EXPECT_EQ(RunWith(down), "built-in");
}

TEST_F(NetworkTest, TypedGettersConvertAndReportWhatIsAbsent) {
    // 7.5 becomes 7 as an integer, so it is cut and not rounded. A word comes back as JSON, quotes
    // included. An absent section reads "null", a list read as a number gives 0, and an absent
    // array is empty and reported.
    RunWith({R"({"p": {"config": {"n": 7.5, "on": true, "list": [1], "word": "x"}}})"});
    EXPECT_EQ(Handler::GetParamToInt("p", "n"), 7);
    EXPECT_EQ(Handler::GetParamFloat("p", "n"), 7.5f);
    EXPECT_TRUE(Handler::GetParamBool("p", "on"));
    EXPECT_EQ(Handler::GetParamToString("p", "word"), "\"x\"");
    EXPECT_EQ(Handler::GetParamToString("q", "word"), "null");
    EXPECT_EQ(Handler::GetParamFloat("p", "list"), 0);
    EXPECT_EQ(Handler::GetParamJSONArray("p", "lost"), Json::array());
    ExpectError("Не найден \"lost\" параметр");
}

TEST_F(NetworkTest, NetworkTimeComesFromTheClockServerOrNotAtAll) {
    using Requester = DateTimeUTCRequestManager;
    // 22:30 at five hours behind UTC is 03:30 on the next day, which here is also the next month:
    // 31 January becomes 1 February.
    const Answer good{R"({"currentDateTime": "2030-01-31T22:30-05:00", "ordinalDate": "x"})"};
    for (const bool throughAsync : {false, true}) {
        // The 502 carries the good body, so the status has to be checked as well as the text.
        for (const Answer& answer : {good, Answer{good.body, 502}, Answer{"{}"}, Answer{""}}) {
            SCOPED_TRACE(fmt::format("{} {} {}", throughAsync, answer.status, answer.body));
            const bool isGood = answer.status == 200 && answer.body == good.body;
            server.Serve("/api/json/est/now", answer);
            Restart();
            const DateTime created = UtcNow();
            int announcements = 0;
            Requester::onSendDate->Add([&] { ++announcements; });
            // Two copies must share one request and one announcement. Two modes with four answers
            // each therefore make the eight requests counted at the end.
            for (int copy = 0; copy < 2; ++copy) {
                Spawn<Requester>([&](Requester& requester) {
                    requester.url = server.Url("/api/json/est/now");
                    requester.requestThroughAsync = throughAsync;
                });
            }
            Step(2);
            AwaitNetwork();

            EXPECT_EQ(announcements, isGood ? 1 : 0);
            EXPECT_EQ(*Requester::IsLoadedConfig, isGood);
            // Without a valid answer the time is the one at which the requesters were created.
            EXPECT_EQ(FormatDate(Requester::CurrentDateTime(), "%F %T"),
                      isGood ? "2030-02-01 03:30:00" : FormatDate(created, "%F %T"));
        }
    }
    EXPECT_EQ(server.Requests().size(), 8u);
    ExpectError("holds no date");
}

}  // namespace
}  // namespace foundation
