// Bad bytes on both sides of the wire: the server's answers as the game reads them, and requests as the server
// handles them. A malformed request must be refused with a 4xx, never fail with a 500.

#include <gtest/gtest.h>

#include "content_check/content_check.h"
#include "economy/presents/present_manager.h"
#include "engine/core/record_json.h"
#include "engine/core/text.h"
#include "foundation/backup/save_refresh_manager.h"
#include "foundation/net/server_answers.h"
#include "foundation/version/version_checker.h"
#include "server/family.h"
#include "server/service.h"
#include "story/script/story_data.h"
#include "support/bad_bytes.h"

namespace {

// Each sample is a real value written by ToJson, so the texts start out as well-formed answers
// before the words are mixed in. Nothing is asserted about the results: the test fails only
// through a crash or an exception that escapes a reader, since a text that cannot be read is an
// ordinary outcome here.
TEST(BadBytes, ServerAnswers) {
    const BadBytes answers{
        .samples = {ToJson(Close{true}).Dump(), ToJson(std::vector<BanData>{{7, "bbs"}, {8, ""}}).Dump(),
                    ToJson(std::vector<PresentData>{{1, "Welcome", "coin", 0, 500, "2030-07-01 00:00:00"}}).Dump(),
                    ToJson(VersionData{"1.2.0", "https://example.com/"}).Dump(),
                    ToJson(std::vector<SaveRefreshData>{{"GOLD", "bigint", "set", "123456789012345678901"}}).Dump(),
                    ToJson(std::vector<StoryData>{{"a", "", "cave", {1, 2}, 3, "stop", "[chara=1]Hi"}}).Dump()},
        .words = {"{", "}", "[", "]", "\"", ":", ",", "null", "true", "1e400", "-0", "\\u0000", "\\ud800", "1.5",
                  "\"999999999999999999999\""}};
    // Every text goes to every reader, so a valid list of bans also reaches the reader of a single
    // version, and shapes that do not match are covered as well as broken syntax.
    answers.Feed([](std::string_view text) {
        ParseJson<Close>(text);
        ParseJson<std::vector<BanData>>(text);
        ParseJson<std::vector<PresentData>>(text);
        ParseJson<VersionData>(text);
        ParseJson<std::vector<SaveRefreshData>>(text);
        ParseJson<std::vector<StoryData>>(text);
        // Whatever parses is written out again, so that the writer too meets the odd numbers and
        // strings that the parser let through.
        if (const std::optional<Json> json = Json::Parse(text)) json->Dump();
    });
}

/// A request written as lines: "GET path" or "POST path", then "name=value" for each field.
server::Request ReadRequest(std::string_view text) {
    // The origin is the same for each request; an empty text leaves the other members at their
    // defaults.
    server::Request request{.origin = "http://127.0.0.1:1"};
    const std::vector<std::string> lines = text::Split(text, "\n");
    if (lines.empty()) return request;
    // Anything that does not begin with POST counts as a GET, so a damaged first line still makes
    // a request.
    request.method = lines[0].starts_with("POST") ? server::Method::Post : server::Method::Get;
    // Without a space, find gives npos, and npos + 1 wraps to 0, so the whole line becomes the
    // path. For "GET " the start is 4, the length of the line, and the path is empty.
    request.path = lines[0].substr(std::min<std::size_t>(lines[0].find(' ') + 1, lines[0].size()));
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::size_t equals = lines[i].find('=');
        // Only the first equals sign splits, so "data=a=b" sets data to "a=b"; a line without one
        // is dropped.
        if (equals != std::string::npos) request.fields.Set(lines[i].substr(0, equals), lines[i].substr(equals + 1));
    }
    return request;
}

/// Each route, with a user, a page and a few values that most handlers read.
std::vector<std::string> SampleRequests() {
    std::vector<std::string> requests;
    for (const server::Family& family : server::AllFamilies()) {
        for (const server::Route& route : family.routes) {
            // A wildcard in a route becomes 1, the same number as the ids among the fields.
            const std::string path = text::Replace(route.path, "*", "1");
            const std::string method = route.method == server::Method::Post ? "POST " : "GET ";
            requests.push_back(method + path +
                               "\nappid=lantern\nversion=1.0.0\nlang=ja\nuserid=1\nuser=1\nid=1\npage=0\nname=Ember"
                               "\ntext=hi\ntype=0\nscore=10\nmode=download\ntag=AB12\npassword=x\ndata={}");
        }
    }
    return requests;
}

// The samples come from the server's own table of routes, so a new route is covered without a
// change here. Most of the words start with a line break and end with an equals sign, so that one
// put into a request opens a new field, and the bare values after them can land behind it.
TEST(BadBytes, ServerRequests) {
    // One service answers all the requests, so what an earlier one stored is still there for the
    // later ones.
    server::Service service({.content = ProjectFolders::OfThisBuild().built});
    const BadBytes requests{.samples = SampleRequests(),
                            .words = {"\nuserid=",
                                      "\nid=",
                                      "\npage=",
                                      "\ncount=",
                                      "\nscore=",
                                      "\ndata=",
                                      "\nequipjson=",
                                      "\nparameters=",
                                      "\nbody=",
                                      "\ncategory=",
                                      "\nmaxstage=",
                                      "\nteamid=",
                                      "\nkey=",
                                      "\nvalue=",
                                      "\nuntil=",
                                      "\nyear=",
                                      "-1",
                                      "2147483648",
                                      "999999999999999999999",
                                      "{\"a\":[",
                                      "null",
                                      "'",
                                      "%00",
                                      "../",
                                      "\xff"},
                            .shortRuns = 4000};
    requests.Feed([&](std::string_view text) {
        const server::Request request = ReadRequest(text);
        const server::Response response = service.Answer(request);
        // Any status below 500 passes, a success included; the path and the body are printed to
        // tell which handler failed.
        EXPECT_LT(response.status, 500) << request.path << ": " << response.body;
    });
}

} // namespace
