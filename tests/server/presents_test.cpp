/*
 * Sends presents with the operator's commands and reads them back through the player's own
 * request, so that both ends of the present box are checked together. Each test has its own server
 * and virtual clock. Accounts are made before the presents are read, because what a box holds
 * depends on the account's language and age. Moving the clock makes presents appear and lapse
 * without any waiting.
 */
#include <gmock/gmock.h>

#include "support/test_server.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ServerPresents : public testing::Test {
protected:
    std::string NewUser(const std::string& language) {
        return server.GetJson("user_generateId?user_language=" + language)["user_id"].Dump();
    }

    std::vector<std::string> Box(const std::string& user, const char* field = "text") {
        // Every request says lang=ja, so English text in a box can only come from the language the
        // account was made with.
        const Json list = server.GetJson("present_index?lang=ja&userid=" + user);
        EXPECT_FALSE(list.IsNull());
        std::vector<std::string> values;
        for (const Json& present : list.Items()) values.push_back(present[field].AsString());
        return values;
    }

    std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>(DateTime(2030, 6, 15, 3), 9h);
    TestServer server{{.clock = clock}};
};

TEST_F(ServerPresents, ReachOnePlayerOrAllInTheirLanguage) {
    const std::string ja = NewUser("ja");
    const std::string en = NewUser("en");
    server.Operate({"present-send", "crystal", "5", "みんなへ", "--text-en", "For all"});
    server.Operate({"present-send", "servant", "1", "For you", "--id", "3", "--user", en});
    EXPECT_THAT(Box(ja), ElementsAre("みんなへ"));
    EXPECT_THAT(Box(en), ElementsAre("For all", "For you"));
    EXPECT_THAT(Box("777"), IsEmpty());

    server.Operate({"present-remove", "2"});
    // Present 2 is gone, yet the next one is number 3: a removed number is not given out again.
    EXPECT_EQ(server.Operate({"present-send", "relic", "1", "Next"}), "Sent present 3.");
}

TEST_F(ServerPresents, ComeAndGoByTheDateAndByTheAccountsAge) {
    const std::string user = NewUser("en");
    server.Operate({"present-send", "crystal", "5", "Dated", "--from", "2030-06-16", "--until", "2030-06-16"});
    server.Operate({"present-send", "crystal", "5", "Aged", "--after-days", "1", "--before-days", "3"});
    EXPECT_THAT(Box(user), IsEmpty());
    clock->Advance(24h);
    // It is now 12:00 on 16 June in the clock's zone. The account dates from 12:00 on 15 June, so
    // its first day has just passed and its third ends at 12:00 on 18 June.
    EXPECT_THAT(Box(user, "limit_date"), ElementsAre("2030/06/16 23:59", "2030/06/18 12:00"));
    clock->Advance(12h);
    EXPECT_THAT(Box(user), ElementsAre("Aged"));
    clock->Advance(36h);
    // The account is now exactly 72 hours old, so the limit itself is already too late.
    EXPECT_THAT(Box(user), IsEmpty());
}

TEST_F(ServerPresents, OneThatNobodyCouldUseIsRefused) {
    const std::vector<std::vector<std::string>> refused{
        {"present-send", "gold", "5", "x"},
        {"present-send", "crystal", "0", "x"},
        {"present-send", "material", "5", "x"},
        {"present-send", "iapitemseason", "1", "x", "--id", "13"},
        {"present-send", "crystal", "5", "x", "--user", "777"},
        {"present-send", "crystal", "5", "x", "--until", "2030-06-14"},
        {"present-send", "crystal", "5", "x", "--from", "soon"},
    };
    for (const auto& arguments : refused) EXPECT_ANY_THROW(server.Operate(arguments)) << arguments.back();
    EXPECT_THAT(Box(NewUser("ja")), IsEmpty());
}

} // namespace
