#include "engine/platform/web_request.h"

#include "engine/platform/packaged_file.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace engine {
namespace {

using testing::HasSubstr;
using enum WebRequest::Result;

class WebRequestTest : public support::EngineTest {
protected:
    support::LoopbackServer server;
};

TEST_F(WebRequestTest, EachWayOfEndingIsToldApart) {
    support::LoopbackServer gone;
    gone.Stop();
    server.Serve("/fine", {"héllo"});
    server.Serve("/broken", {"sorry", 502});
    server.Serve("/slow", {.hangs = true});
    server.Serve("/large", {std::string(2001, 'x')});

    struct Case {
        WebRequest::Settings request;
        WebRequest::Result result;
        std::string text, error;
    };
    const Case cases[] = {
        {{server.Url("/fine")}, Success, "héllo", ""},
        {{server.Url("/broken")}, ErrorStatus, "sorry", "502"},
        {{gone.Url("/fine")}, TransportFailure, "", "connect"},
        {{.url = server.Url("/slow"), .timeLimit = 0.05f}, TimedOut, "", "time"},
        {{.url = server.Url("/large"), .sizeLimit = 2000}, TransportFailure, "", "larger than"},
        {{"https://service.invalid/x"}, TransportFailure, "", "There is no host"},
        {{"ftp://127.0.0.1/x"}, TransportFailure, "", "ftp"},
        {{"file:///etc/passwd"}, TransportFailure, "", "not a web address"},
        {{"error/api"}, TransportFailure, "", "not a web address"},
    };
    for (const bool blocking : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.request.url);
            const auto request = WebRequest::Send(c.request);
            int completions = 0;
            request->completed.Add([&] { ++completions; });
            EXPECT_FALSE(request->IsDone());
            blocking ? request->WaitUntilDone() : AwaitNetwork();
            Step();

            EXPECT_EQ(completions, 1);
            EXPECT_EQ(request->Outcome(), c.result);
            EXPECT_EQ(request->Text(), c.text);
            EXPECT_THAT(request->Error(), HasSubstr(c.error));
            EXPECT_EQ(request->Error().empty(), c.result == Success);
        }
    }
}

TEST_F(WebRequestTest, ADroppedRequestIsAbandoned) {
    server.Serve("/slow", {.hangs = true});
    auto request = WebRequest::Send({server.Url("/slow")});
    Step(3);
    EXPECT_TRUE(WebRequest::AnyPending());
    request.reset();
    EXPECT_FALSE(WebRequest::AnyPending());
}

TEST_F(WebRequestTest, PackagedFilesComeFromFoldersAndAddresses) {
    folder.Write("note.txt", "packed");
    server.Serve("/note.txt", {"packed"});
    const std::string plain = folder.Path().string();
    for (const std::string& place : {plain, "file://" + plain, server.Url("/")}) {
        SCOPED_TRACE(place);
        settings.streamingAssets = place;
        Restart();
        const auto note = PackagedFile::Load("note.txt");
        const auto lost = PackagedFile::Load("lost.txt");
        EXPECT_EQ(note->IsDone(), place == plain);
        AwaitNetwork();
        EXPECT_EQ(note->Text(), "packed");
        EXPECT_THAT(lost->Error(), HasSubstr("lost.txt"));
        EXPECT_EQ(PackagedFile::ReadNow("note.txt"), "packed");
        EXPECT_THROW(PackagedFile::ReadNow("lost.txt"), std::runtime_error);
    }
}

}  // namespace
}  // namespace engine
