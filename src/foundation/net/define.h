#pragma once

#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "foundation/net/request_fields.h"

/// The constants of the whole app, and every address that it talks to. The base addresses are in `Settings`; further
/// query keys are added with `WithQuery` (request_fields.h).
class Define final {
public:
    static constexpr int ServantInDeck = 7;
    static constexpr bool IS_RETURN_BONUS_AVAILABLE = true;

    static constexpr const char* APP_ID = "lantern";
    static constexpr const char* OS_NAME = "android";
    static constexpr const char* ENVIRONMENT = "release";

    // Colours for markup: a value at the next level and at the last, an effect not yet open, a custom skill's effect
    static constexpr const char* NEXT_LV_PARAM_COLOR_STRING = "#1ad298";
    static constexpr const char* MAX_LV_PARAM_COLOR_STRING = "#ffffff";
    static constexpr const char* NOT_OPEN_EFFECT_COLOR_STRING = "#ADADAD";
    static constexpr const char* CUSTOMSKILL_COLOR_STRING = "#19CD94";

    static constexpr Color TabActiveColor = Color::Rgb(0x7341c8);
    static constexpr Color TabInactiveColor{0.219f, 0.231f, 0.239f};
    /// An owned amount that falls short of a price.
    static constexpr Color NgColor = Color::Rgb(0xfa5f60);

    Define() = delete;

    static bool DEBUG_MODE();
    static bool DEBUG_TRANSLATE_MODE();
    /// Set by the developer menus, for this run.
    static bool& DEBUG_SKIP_MODE();

    /// The query that most requests begin with. Its `lang` is always "ja"; a request that depends on the language adds
    /// a second `lang`, and the server takes the last.
    static std::string GetServerDefaultParam();
    /// With the player's id and language, so that a server that has never met the player still answers in it.
    static std::string GetServerDefaultParamWithUserId();
    static std::string GetServerDefaultParamWithLanguage();
    /// These keys, then those that name the player in a query, with the player's language.
    static RequestFields WithPlayerKeys(RequestFields keys = {});

    // Start-up and the account
    static std::string SERVER_GENERATE_USER_ID_URL() { return ApiWithLanguage("user_generateId"); }
    static std::string CLOSING_GET() { return Bare("closing_get"); }
    static std::string SERVER_VERSION_CHECK_URL() { return Api("version_index"); }
    static std::string SERVER_BAN_GET_URL() { return Api("ban_get"); }
    static std::string SERVER_KPI_URL() { return Api("kpi_update"); }
    static std::string SERVER_ADTYPE_URL() { return Api("adType_index"); }
    static std::string SERVER_ASSET_BUNDLE_VERSION_JSON_URL() { return Api("assetBundle_index"); }
    static std::string SERVER_SAVE_DATA_URL() { return Bare("savedata/index.php"); }
    static std::string GetServerSaveRefreshUrl() { return ApiWithUser("saveRefresh_index"); }

    // News, presents and logs
    static std::string SERVER_NEWS_GET_URL() { return ApiWithUser("news_get"); }
    static std::string SERVER_NOTICE_URL() { return ApiWithLanguage("article_index"); }
    static std::string GetServerPresentUrl() { return ApiWithUser("present_index"); }
    static std::string SERVER_SHARE_TEXT_URL() { return ApiWithLanguage("text_index") + "&type=share1"; }
    static std::string SERVER_SHARE_DIALOG_TEXT_URL() { return ApiWithLanguage("text_index") + "&type=share1_dialog"; }
    static std::string SERVER_GACHA_COUNT_SEND_URL() { return Api("gachaLog_addCount"); }

    // Collaborations
    static std::string SERVER_CROPRO_GET_CAMPAIGNS_URL() { return Bare("cropro_getCampaigns?os=android"); }
    static std::string SERVER_CROPRO_UPDATE_TRIGGER_URL() { return Bare("cropro_updateTrigger"); }
    static std::string SERVER_CROPRO_GET_REWARD_URL() { return Bare("cropro_getRewards"); }
    static std::string SERVER_CROPRO_PROXY_URL() { return Bare("cropro_proxy"); }

    // The story maker
    static std::string SERVER_STORY_POST_URL() { return Bare("storyMaker_post"); }
    static std::string SERVER_STORY_LIKE_URL() { return Api("storyMaker_addLikeCount"); }
    static std::string SERVER_STORY_REPORT_URL() { return Api("storyMaker_addReportCount"); }
    static std::string SERVER_STORY_CREATE_STORY_LIST_URL() { return Api("storyMaker_getFromUserId"); }
    static std::string SERVER_STORY_DELETE_URL() { return Api("storyMaker_delete"); }
    static std::string SERVER_STORY_GET_FROM_CODE_URL() { return Api("storyMaker_getFromCode"); }
    static std::string SERVER_STORY_WATCH_LIST_NEW_URL() { return Api("storyMaker_getNewList"); }
    static std::string SERVER_STORY_WATCH_LIST_POPULAR_URL() { return Api("storyMaker_getPopularList"); }
    static std::string SERVER_STORY_WATCH_LIST_LEGEND_URL() { return Api("storyMaker_getLegendList"); }
    static std::string SERVER_STORY_WATCH_LIST_RANDOM_URL() { return Api("storyMaker_getRandomList"); }
    static std::string SERVER_STORY_RANDOM_GET_URL() { return Api("storyMaker_getRandom"); }

    // Rankings, teams and the tournament
    static std::string SERVER_RANKING_SEND_SCORE_URL() { return Api("ranking_sendScore"); }
    static std::string SERVER_RANKING_GET_RANK_LIST_AND_SELF_RANK_URL() {
        return Api("ranking_getRankListAndSelfRank");
    }
    static std::string SERVER_RANKING_UPDATE_PROFILE_URL() { return ApiWithLanguage("user_sendProfile"); }
    static std::string SERVER_TEAM_GET_JOIN_TEAM_NO_URL() { return Api("team_getJoinTeamNo"); }
    static std::string SERVER_TEAM_SEND_SCORE_URL() { return Api("ranking_updateTeamScore"); }
    static std::string SERVER_TEAM_GET_SCORE_URL() { return Api("ranking_getTeamScore"); }
    static std::string SERVER_TOURNAMENT_STATUS_URL() { return ApiWithUser("ranking_getTeamRankList"); }
    static std::string SERVER_TOURNAMENT_SCHEDULE_URL() { return Api("ranking_getTournament"); }

    // The boards
    static std::string SERVER_BBS_POST_URL() { return Api("bbs_post"); }
    static std::string SERVER_BBS_GET_URL() { return Api("bbs_get"); }
    static std::string SERVER_QUESTION_POST_URL() { return Api("question_postUserQuestion"); }
    static std::string SERVER_QUESTION_GET_URL() { return Api("question_get"); }
    static std::string SERVER_QUESTION_USER_GET_URL() { return Api("question_getFromUserId"); }
    static std::string SERVER_QUESTION_SEARCH_URL() { return Api("question_search"); }
    static std::string SERVER_QUESTION_GET_FILTER_URL() { return Api("question_getFilterList"); }
    static std::string SERVER_QUESTION_SUPPORT_GET_RANK_LIST_URL() { return Api("questionSupport_getRankList"); }

    // Web pages, in the player's language
    static std::string HELP_URL() { return Page("help.html"); }
    static std::string SUPPORT_URL() { return Page("support/index.html"); }
    static std::string TERMS_URL() { return Page("terms.html"); }
    static std::string PRIVACY_POLICY_URL() { return Page("privacy_policy.html"); }
    static std::string MIGRATION_URL() { return Page("migration.html"); }
    static std::string CREDIT_URL() { return Page("credit.html"); }
    static std::string HELP_URL_LAW_01() { return Page("tokuteisyoutorihiki.html"); }
    static std::string HELP_URL_LAW_02() { return Page("sikinkessaihou.html"); }

    // Other links
    static std::string MAINTENANCE_URL();
    static std::string SHARE_URL();
    static std::string OFFICIAL_SITE_URL();
    static std::string SOCIAL_PAGE_URL();
    static std::string STORE_PAGE_URL();

    // Downloadable content
    static std::string GetAssetBundleUrl(std::string_view name, std::string_view hash);
    static std::string ASSET_INFO_URL();

private:
    static std::string Bare(std::string_view path);
    static std::string Api(std::string_view path) { return Bare(path) + GetServerDefaultParam(); }
    static std::string ApiWithUser(std::string_view path) { return Bare(path) + GetServerDefaultParamWithUserId(); }
    static std::string ApiWithLanguage(std::string_view path) {
        return Bare(path) + GetServerDefaultParamWithLanguage();
    }
    static std::string Page(std::string_view path);
};
