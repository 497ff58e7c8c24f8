/*
 * Runs HttpClient against a local TestServer and checks when answers arrive, what is sent and what
 * counts as failure. Transfers proceed on the client's own thread, while callbacks and awaiting
 * routines receive answers during a frame. The fixture's Step therefore waits for the client
 * first, which makes one frame enough to deliver an answer.
 */
#include "engine/net/http_client.h"

#include <gmock/gmock.h>

#include "engine/scene/node.h"
#include "support/scene_fixture.h"
#include "support/test_server.h"

namespace {

class Caller final : public Node {
public:
    // The url is taken by value so that the coroutine keeps its own copy while suspended; the
    // tests pass temporaries. The answer stays empty until the response has arrived.
    Routine Ask(std::string url) { answer = co_await HttpClient::Instance().Send(*this, HttpRequest::Get(url)); }

    std::optional<HttpResponse> answer;
};

class HttpClientTest : public SceneFixture {
protected:
    // Waiting first means that finished transfers are ready when the frame runs, so the tests do
    // not depend on network timing.
    void Step() override {
        client.WaitUntilIdle();
        SceneFixture::Step();
    }
    /// A frame that does not wait for the client's thread, to see what polling alone does.
    void StepWithoutWaiting() { SceneFixture::Step(); }

    TestServer server;
    HttpClient& client = HttpClient::Instance();
    Caller& caller = Spawn<Caller>();
};

TEST_F(HttpClientTest, AnswersComeExactlyOneFrameLaterAndInOrder) {
    std::vector<std::string> bodies;
    for (int i = 0; i < 3; ++i) {
        client.Send(caller, HttpRequest::Get(server.Url() + "user_generateId"),
                    [&](const HttpResponse& response) { bodies.push_back(response.body); });
    }
    caller.Ask(server.Url() + "nothing");
    client.WaitUntilIdle();
    // The transfers are complete by now, yet no callback may run before the next frame.
    EXPECT_TRUE(bodies.empty());
    Step();
    EXPECT_THAT(bodies,
                testing::ElementsAre(R"({"user_id":100001})", R"({"user_id":100002})", R"({"user_id":100003})"));
    ASSERT_TRUE(caller.answer);
    EXPECT_EQ(caller.answer->status, http::notFound);
    EXPECT_FALSE(caller.answer->Succeeded());
}

TEST_F(HttpClientTest, PollingAloneFinishesADownloadWithRisingProgress) {
    const std::string body(3'000'000, '\0');
    server.AnswerWith("big", body);
    const HttpCall call = client.Send(caller, HttpRequest::Get(server.Url() + "big"));
    std::vector<float> progress;
    // Progress is noted after each frame, including the one that completes the call, so the last
    // value must be exactly 1.
    while (!call.IsDone()) {
        client.Poll();
        StepWithoutWaiting();
        progress.push_back(call.Progress());
    }
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    EXPECT_EQ(progress.back(), 1);
    // Compared inside EXPECT_TRUE so that a failure does not print three megabytes.
    EXPECT_TRUE(call.Result().body == body);
}

TEST_F(HttpClientTest, ARequestWhoseOwnerIsGoneReachesTheServerButNeverAnswers) {
    client.Send(caller, HttpRequest::Get(server.Url() + "closing_get"), [](const HttpResponse&) { ADD_FAILURE(); });
    // The owner goes before a frame has passed, so the callback must be dropped while the request
    // itself still goes out.
    caller.Destroy();
    StepWithoutWaiting();
    Pass(0.1s);
    EXPECT_EQ(server.Requests("closing_get").size(), 1u);
}

TEST_F(HttpClientTest, FormsCarryAnyBytes) {
    // Holds the separators of URL-encoded forms, and a line break with dashes such as starts a
    // multipart boundary.
    const std::string awkward = "a&b=c+d %灯\r\n--";
    const std::string bytes = std::string("\0\xFF\r\n", 4) + std::string(20'000, 'x');
    server.Post("plain", {{"text", awkward}, {"empty", ""}, {"data", bytes}});
    // The same bytes travel as a file part here, and the checks below expect both forms to read
    // alike on the server.
    server.Post("multipart", {{"text", awkward}, {"empty", ""}}, {{"data", "save", bytes}});
    ASSERT_EQ(server.Requests().size(), 2u);
    for (const server::Request& request : server.Requests()) {
        EXPECT_EQ(request.fields.Bytes("text"), awkward) << request.path;
        EXPECT_FALSE(request.fields.Has("empty"));
        EXPECT_TRUE(request.fields.Bytes("data") == bytes) << request.path;
    }
}

TEST_F(HttpClientTest, WhateverIsNotAWholeAnswerHasStatusZeroAndNoBody) {
    server.Cut("version_index");
    // Starting and stopping a server yields a well-formed address where nothing listens.
    TestServer stopped;
    stopped.Stop();
    // In turn: an answer cut short, a body above the 4 bytes allowed, a server that is down, a
    // scheme other than HTTP, and no address. Each must finish within one frame, or its caller
    // would wait for ever.
    const HttpRequest requests[] = {
        {.url = server.Url() + "version_index"},
        {.url = server.Url() + "closing_get", .maxBodySize = 4},
        {.url = stopped.Url() + "closing_get"},
        {.url = "file://" __FILE__},
        {.url = ""},
    };
    for (const HttpRequest& request : requests) {
        const HttpCall call = client.Send(caller, request);
        Step();
        EXPECT_TRUE(call.IsDone()) << request.url;
        EXPECT_EQ(call.Result().status, http::noConnection) << request.url;
        EXPECT_EQ(call.Result().body, "") << request.url;
    }
}

} // namespace
