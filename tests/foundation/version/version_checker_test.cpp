#include "foundation/version/version_checker.h"

#include "foundation/version/app_version.h"
#include "support/online_fixture.h"

namespace {

using RESULT_TYPE = VersionChecker::RESULT_TYPE;

class VersionGate : public OnlineFixture {
protected:
    std::optional<RESULT_TYPE> Check() {
        std::optional<RESULT_TYPE> answer;
        VersionChecker::Instance().CheckVersion([&](RESULT_TYPE result) { answer = result; });
        Exchange();
        return answer;
    }
};

TEST(AppVersions, CompareByTheirFirstThreeNumbers) {
    EXPECT_EQ(AppVersion("1.2"), AppVersion("1.2.0"));
    EXPECT_GT(AppVersion("1.10.0"), AppVersion("1.9.9"));
    EXPECT_GT(AppVersion("2"), AppVersion("1.99.99"));
    EXPECT_EQ(AppVersion("1 . 2 .3.4").ToString(), "1.2.3");
    EXPECT_EQ(AppVersion("3a.1").ToString(), "0.1.0");
}

TEST_F(VersionGate, StopsOnlyAVersionBelowTheMinimum) {
    Settings::Instance().appVersion = "1.2.0";
    server.Operate({"close"});
    server.Operate({"min-version", "1.2"});
    EXPECT_EQ(Check(), RESULT_TYPE::NONE);
    server.Operate({"min-version", "1.2.1"});
    EXPECT_EQ(Check(), RESULT_TYPE::VERSION_UP);
    server.AnswerWith("version_index", "<html>");
    EXPECT_EQ(Check(), RESULT_TYPE::NONE);
}

TEST_F(VersionGate, GoesNoFurtherDuringMaintenance) {
    server.Fail("closing_get");
    EXPECT_EQ(Check(), std::nullopt);
    EXPECT_TRUE(server.Requests("version_index").empty());
}

} // namespace
