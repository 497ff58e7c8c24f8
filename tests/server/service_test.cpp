/*
 * Checks the server as a whole: its refusals, what it keeps over a restart, many requests at once,
 * and how it starts and listens. Most tests use a TestServer, with a database file where the state
 * has to outlive it. The last ones build the listener and the service directly, because there the
 * constructor itself is expected to throw or a certificate has to be given.
 */
#include <future>
#include <set>

#include <gmock/gmock.h>

#include "engine/net/http_client.h"
#include "server/http_listener.h"
#include "support/temp_folder.h"
#include "support/test_server.h"

namespace {

TEST(Server, BadRequestsGetA4xx) {
    TestServer server;
    // The file alone is one byte over the limit, before the rest of the form is added.
    const std::string huge(server::HttpListener::maxBodySize + 1, 'x');
    EXPECT_EQ(server.Get("nothing").status, http::notFound);
    // The path exists but does not take a GET, which must be told apart from an unknown path.
    EXPECT_EQ(server.Get("kpi_update").status, http::methodNotAllowed);
    EXPECT_EQ(server.Get("ban_get").status, http::badRequest);
    EXPECT_EQ(server.Get("ban_get?userid=1%20OR%201").status, http::badRequest);
    EXPECT_EQ(server.Post("savedata/index.php", {}).status, http::badRequest);
    EXPECT_EQ(server.Post("savedata/index.php", {{"tag", "7"}, {"mode", "upload"}}, {{"data", "save", huge}}).status,
              http::tooLarge);
    EXPECT_THROW(server.Operate({"issue-code", "7"}), server::Refusal);
}

TEST(Server, TheLastLanguageOfAQueryIsThePlayers) {
    TestServer server;
    server.Get("ban_get?lang=ja&lang=en&userid=1");
    EXPECT_EQ(server.Requests().back().fields.Language(), "en");
}

TEST(Server, StateOutlivesARestartAndSamplesAreAddedOnce) {
    const TempFolder folder;
    WriteFile(folder.Path() / "server/notices.json", R"([{"text": "Hello", "link": "/"}])");
    WriteFile(folder.Path() / "bundles/master.zip", "first");
    // The folder "new" does not exist yet, so the server has to create it along with the database.
    const server::ServiceOptions options{.database = folder.Path() / "new/server.db", .content = folder.Path()};
    // This server is a temporary and is gone at the end of the line, so the database is closed
    // before the next one opens it.
    const int first = TestServer(options).GetJson("user_generateId")["user_id"].AsInt();

    WriteFile(folder.Path() / "bundles/master.zip", "edited");
    TestServer server(options);
    server.Stop();
    server.Start();
    EXPECT_EQ(server.GetJson("user_generateId")["user_id"], Json(first + 1));
    EXPECT_EQ(server.GetJson("article_index").Size(), 1u);
    server.Operate({"notice-add", "Hi", "/", "--language", "en"});
    // The new notice is for English only. In the next request user_language comes after lang and
    // wins, so both notices appear.
    EXPECT_EQ(server.GetJson("article_index?lang=ja").Size(), 1u);
    EXPECT_EQ(server.GetJson("article_index?lang=ja&user_language=en").Size(), 2u);
    // The edit made between the two servers raised the version once; the stop and start with an
    // unchanged file did not raise it again.
    EXPECT_EQ(server.GetJson("assetBundle_index")[0]["version"], Json(2));
}

// On a file, questions are first answered beside each other; this one writes, so each must wait for its turn after all.
TEST(Server, ABurstOfNewPlayersAllGetIdsOfTheirOwn) {
    const TempFolder folder;
    for (const std::filesystem::path& database : {std::filesystem::path(), folder.Path() / "server.db"}) {
        TestServer server({.database = database});
        std::vector<std::future<Json>> answers(32);
        // Without launch::async the calls could be put off until get() and would then run one
        // after another.
        for (auto& answer : answers)
            answer = std::async(std::launch::async, [&] { return server.GetJson("user_generateId"); });
        std::set<int> ids;
        for (auto& answer : answers) ids.insert(answer.get()["user_id"].AsInt());
        // The set drops duplicates, so equal sizes mean that no id was given out twice.
        EXPECT_EQ(ids.size(), answers.size()) << database;
        EXPECT_FALSE(ids.contains(0)) << database;
        EXPECT_EQ(server.GetJson("user_generateId")["user_id"], Json(*ids.rbegin() + 1)) << database;
    }
}

TEST(Server, RefusesToStartOnATakenPortOrAForeignFile) {
    // Must live until the end of the test, as it is what keeps the port taken.
    const server::HttpListener first({}, nullptr);
    EXPECT_THROW(server::EmbeddedServer({}, first.Port()), std::runtime_error);

    const TempFolder folder;
    WriteFile(folder.Path() / "notes.txt", std::string(1000, 'x'));
    EXPECT_THROW(server::Service({.database = folder.Path() / "notes.txt"}), std::runtime_error);
}

TEST(Server, SpeaksTlsToAClientThatTrustsItsCertificate) {
    const TempFolder folder;
    const server::ListenOptions options{.certificate = folder.Path() / "cert.pem",
                                        .privateKey = folder.Path() / "key.pem"};
    // Neither file has been written yet, so the listener must refuse to start.
    EXPECT_THROW(server::HttpListener(options, nullptr), std::runtime_error);

    // The client compares the address it connects to with the certificate, hence the entry for
    // 127.0.0.1. The key is left unencrypted so that it loads without a passphrase.
    const std::string makeCertificate = fmt::format(
        "openssl req -x509 -newkey ed25519 -nodes -subj /CN=test -addext subjectAltName=IP:127.0.0.1 "
        "-out '{}' -keyout '{}' 2>/dev/null",
        options.certificate.string(), options.privateKey.string());
    ASSERT_EQ(std::system(makeCertificate.c_str()), 0);
    const server::HttpListener listener(
        options, [](const auto& request) { return server::Response::Text(request.origin + "/"); });
    // The certificate is signed by itself, so a client that was not told to trust it gets no
    // connection and thus no HTTP status.
    EXPECT_EQ(HttpClient::Fetch({.url = listener.Url()}).status, http::noConnection);
    EXPECT_EQ(HttpClient::Fetch({.url = listener.Url(), .trustedCertificates = options.certificate}).body,
              listener.Url());
}

} // namespace
