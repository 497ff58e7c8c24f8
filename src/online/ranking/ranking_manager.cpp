/*
 * Exchanges scores, profiles, leaderboards and team data with the server. Outgoing scores are
 * built on top of the full profile form, and both ways of sending one end in
 * `SendRankingScoreFromPostData`. Both list requests end in `GetRankListAndSelfRankFromUrl`, which
 * shortens the answer and unpacks each profile before the callback sees it. The dialogs rely on
 * that step, since `equip_list` is empty until the client has read it from `equip_json`. Team
 * requests send short forms of their own, without the profile.
 */
#include "online/ranking/ranking_manager.h"

#include <algorithm>

#include "collection/artifact/artifact_manager.h"
#include "collection/artifact/artifact_master.h"
#include "collection/charm/omamori_manager.h"
#include "collection/custom_skill/servant_extra_data_manager.h"
#include "collection/servant/servant_manager.h"
#include "collection/servant/servant_master.h"
#include "engine/core/utf8.h"
#include "foundation/master/string_master.h"
#include "foundation/net/define.h"
#include "foundation/save/global_save_data_manager.h"
#include "foundation/save/save_wrapper.h"
#include "foundation/wallet/game_money.h"
#include "online/covered_requests.h"
#include "online/profile/user_title_data.h"
#include "quests/statistics/play_data_manager.h"

namespace {

// Names under which existing saves hold the texts. With a changed key, a player's stored name or
// comment would no longer be found.
constexpr std::string_view PLAYER_NAME_SAVE_KEY = "PLAYER_NAME_SAVE_KEY";
constexpr std::string_view PLAYER_COMMENT_SAVE_KEY = "PLAYER_COMMENT_SAVE_KEY";

// Far above what an honest server or player sends, and still cheap to draw.
constexpr std::size_t mostRows = 200;
constexpr std::size_t mostEquips = 64;
constexpr int longestText = 200;
constexpr int highestLevel = 9999;

struct ServerTeamData {
    int team_no = 0;
    RECORD_FIELDS(team_no)
};

struct ServerTeamScoreData {
    int score = 0;
    RECORD_FIELDS(score)
};

// Besides the real equipment, the list ends with two entries that have id 0 and carry a total in
// `lv`. The profile dialog recognises them by their type strings, so the spelling must stay the
// same on both sides. Being last, they are also the first to go when a reader cuts a long list to
// `mostEquips`.
std::string OwnEquipJson() {
    UserEquipDataList equips{ServantManager::Instance().GetEquipDataList()};
    std::ranges::copy(ArtifactManager::GetEquipDataList(), std::back_inserter(equips.list));
    std::ranges::copy(OmamoriManager::GetEquipDataList(), std::back_inserter(equips.list));
    equips.list.push_back({"servant_attack", 0, ServantManager::GetCurrentDeckAllServantAttack()});
    equips.list.push_back({"artifact_attack", 0, ArtifactManager::GetArtifactBallAddPerSum()});
    return ToJson(equips).Dump();
}

// Starts from the whole profile, so a score also brings the server the player's current name, deck
// and title.
RequestFields ScoreForm(std::string_view rankingType, int typeId, const TextArgument& score, int lifeRecoverCount) {
    RequestFields form = RankingManager::GetProfileDictionary();
    form.insert(
        form.end(),
        {{"rankingtype", rankingType}, {"typeid", typeId}, {"score", score}, {"recovercount", lifeRecoverCount}});
    return form;
}

// Any position other than `TOP` asks for the page around the player.
std::string ListUrl(std::string_view rankingType, int typeId, RankingManager::RANKING_POS_TYPE posType) {
    return WithQuery(
        Define::SERVER_RANKING_GET_RANK_LIST_AND_SELF_RANK_URL(),
        Define::WithPlayerKeys({{"rankingtype", rankingType},
                                {"typeid", typeId},
                                {"rankpos", posType == RankingManager::RANKING_POS_TYPE::TOP ? "top" : "self"}}));
}

// The text is cut before it is decoded, so an enormous one costs little. Line breaks count as
// control characters and are dropped, which keeps a name or comment from spreading over extra
// lines. The result can be shorter than the limit, as removed characters are not replaced by later
// ones.
std::string AsOneLine(std::string_view written) {
    std::u32string characters = utf8::Decode(utf8::Left(written, longestText));
    std::erase_if(characters, utf8::IsControl);
    return utf8::Encode(characters);
}

/// Made up, or from a newer version of the game.
bool IsUnknown(const UserEquipData& equip) {
    // Only servants and artifacts are looked up. Entries of other types, such as the attack
    // totals, count as known and stay in the list.
    if (equip.type == "servant") return !ServantMasterManager::Instance().Find(&ServantMaster::servant_id, equip.id);
    return equip.type == "artifact" && !ArtifactMasterManager::Instance().Find(&ArtifactMaster::artifact_id, equip.id);
}

/// Reads the equipment, and cuts whatever a stranger may have blown up down to a harmless size.
void Unpack(UserProfileData& profile) {
    profile.name = AsOneLine(profile.name);
    profile.comment = AsOneLine(profile.comment);
    // Equipment that cannot be parsed becomes an empty list, so the player keeps their row and
    // merely shows no deck.
    profile.equip_list = ParseJson<UserEquipDataList>(profile.equip_json).value_or(UserEquipDataList()).list;
    // Unknown entries go before the list is cut, so that they do not take places from real ones.
    // With 10 unknown entries among 70, the remaining 60 all fit within the limit of 64.
    std::erase_if(profile.equip_list, IsUnknown);
    profile.equip_list.resize(std::min(profile.equip_list.size(), mostEquips));
    for (UserEquipData& equip : profile.equip_list) {
        // A servant's level of 0 becomes 1 and one of 12,000 becomes 9,999. The attack entries are
        // left alone, because their `lv` is a total and may rightly exceed the highest level.
        if (equip.type == "servant" || equip.type == "artifact") equip.lv = std::clamp(equip.lv, 1, highestLevel);
    }
}

} // namespace

std::string RankingManager::GetSavedName() {
    return SaveWrapper::GetString(PLAYER_NAME_SAVE_KEY);
}

std::string RankingManager::GetPlayerComment() {
    return SaveWrapper::GetString(PLAYER_COMMENT_SAVE_KEY);
}

void RankingManager::SetPlayerName(std::string_view name) {
    SaveWrapper::SetString(PLAYER_NAME_SAVE_KEY, name);
}

void RankingManager::SetPlayerComment(std::string_view comment) {
    SaveWrapper::SetString(PLAYER_COMMENT_SAVE_KEY, comment);
}

// Applied where a name is drawn, so that a player who has not chosen one still has something to be
// called by.
std::string RankingManager::NameOrDefault(std::string name) {
    return name.empty() ? Text("PLAYER_DEFAULT_NAME") : name;
}

// Shows the last five digits, padded with zeros: 1234567 becomes 34567 and 42 becomes 00042. Two
// players can share the shown number, so comparisons must use the full id.
std::string RankingManager::UserIdText(int userId) {
    constexpr int shownDigits = 100'000;
    return Text("UI_BBS_USER_ID", fmt::format("{:05}", userId % shownDigits));
}

// Serves both the profile update and, through `ScoreForm`, the score requests, so a field added
// here is sent with each of them. The values are read anew on every call.
RequestFields RankingManager::GetProfileDictionary() {
    return {{"appid", Define::APP_ID},
            {"userid", GlobalSaveDataManager::GetUserId()},
            {"lang", StringMasterManager::GetLangName()},
            {"name", GetPlayerName()},
            {"comment", GetPlayerComment()},
            {"maxstage", GlobalSaveDataManager::GetDefaultDungeonMaxStage()},
            {"playsec", PlayDataManager::GetPlaySec()},
            {"purchasesum", 0},
            {"clockcheat", 0},
            {"vip", GameMoney::Get(GameMoney::TYPE::VIP_PT).ToString()},
            {"playday", PlayDataManager::GetPlayDay()},
            {"god_ball", GameMoney::Get(GameMoney::TYPE::GOD_BALL).ToString()},
            {"customskill", ServantExtraDataManager::Instance().ToJson()},
            {"customskill_count", ServantExtraDataManager::Instance().CustomSkillUpdateCount()},
            {"equipjson", OwnEquipJson()},
            {"title", UserTitleData::Instance().CurrentTitle}};
}

void RankingManager::SendUserProfile(SentCallback callback) {
    covered::Post(Define::SERVER_RANKING_UPDATE_PROFILE_URL(), GetProfileDictionary(), std::move(callback));
}

void RankingManager::SendRankingScore(std::string_view rankingType, int typeId, const TextArgument& score,
                                      int lifeRecoverCount, SentCallback callback) {
    SendRankingScoreFromPostData(ScoreForm(rankingType, typeId, score, lifeRecoverCount), std::move(callback));
}

void RankingManager::SendRankingScoreWithYear(std::string_view rankingType, int typeId, int score, int year,
                                              int lifeRecoverCount, SentCallback callback) {
    RequestFields form = ScoreForm(rankingType, typeId, score, lifeRecoverCount);
    // The year is the only difference from `SendRankingScore`; everything else comes from the same
    // form.
    form.emplace_back("year", year);
    SendRankingScoreFromPostData(form, std::move(callback));
}

void RankingManager::SendRankingScoreFromPostData(const RequestFields& form, SentCallback callback) {
    covered::Post(Define::SERVER_RANKING_SEND_SCORE_URL(), form, std::move(callback));
}

void RankingManager::GetRankListAndSelfRank(std::string_view rankingType, int typeId, RANKING_POS_TYPE posType,
                                            ListCallback callback) {
    GetRankListAndSelfRankFromUrl(ListUrl(rankingType, typeId, posType), std::move(callback));
}

void RankingManager::GetRankListAndSelfRankWithYear(std::string_view rankingType, int typeId, RANKING_POS_TYPE posType,
                                                    int year, ListCallback callback) {
    // `ListUrl` already returns an address with a query, so this relies on `WithQuery` being able
    // to extend one.
    GetRankListAndSelfRankFromUrl(WithQuery(ListUrl(rankingType, typeId, posType), {{"year", year}}),
                                  std::move(callback));
}

void RankingManager::GetRankListAndSelfRankFromUrl(std::string url, ListCallback callback) {
    // The answer is taken by value, so it can be trimmed and unpacked in place. The callback is
    // called without a check and must not be empty.
    covered::Fetch<ServerRankingData>(std::move(url), [callback](ServerRankingData answer) {
        // The minimum makes sure that `resize` only ever shortens the list, since growing it would
        // add blank players. Cutting first also spares the work of unpacking rows that would be
        // dropped.
        answer.rank_list.resize(std::min(answer.rank_list.size(), mostRows));
        for (UserRankingData& entry : answer.rank_list) Unpack(entry.user_data);
        // The player's own entry goes through the same unpacking as the others. A missing one is
        // passed on as missing, and the callback has to check for it.
        if (answer.self_data) Unpack(answer.self_data->user_data);
        callback(answer);
    });
}

void TeamManager::GetJoinTeamNo(std::string_view teamType, int typeId, int maxMember,
                                std::function<void(int)> callback) {
    const RequestFields query = {{"teamtype", teamType},
                                 {"typeid", typeId},
                                 {"maxmember", maxMember},
                                 {"userid", GlobalSaveDataManager::GetUserId()}};
    GetJoinTeamNoFromUrl(WithQuery(Define::SERVER_TEAM_GET_JOIN_TEAM_NO_URL(), query), std::move(callback));
}

// Takes the bare number out of the answer's record, so callers do not need to know
// `ServerTeamData`.
void TeamManager::GetJoinTeamNoFromUrl(std::string url, std::function<void(int)> callback) {
    covered::Fetch<ServerTeamData>(std::move(url), [callback](const ServerTeamData& team) { callback(team.team_no); });
}

// Names two boards: the "calc" pair of type and id, and the "update" pair. The pairs have the same
// parameter types, so swapping them would compile without complaint. No score is sent, which
// leaves working it out to the server.
void TeamManager::UpdateTeamScore(int teamId, std::string_view calcRankingType, int calcTypeId,
                                  std::string_view updateRankingType, int updateTypeId,
                                  RankingManager::SentCallback callback) {
    const RequestFields form = {{"appid", Define::APP_ID},
                                {"lang", StringMasterManager::GetLangName()},
                                {"teamid", teamId},
                                {"calcrankingtype", calcRankingType},
                                {"updaterankingtype", updateRankingType},
                                {"calctypeid", calcTypeId},
                                {"updatetypeid", updateTypeId}};
    covered::Post(Define::SERVER_TEAM_SEND_SCORE_URL(), form, std::move(callback));
}

// Asks for the team's score on one board, given by `rankingType` and `typeId` together. The
// callback receives only the number.
void TeamManager::GetTeamScore(int teamId, std::string_view rankingType, int typeId,
                               std::function<void(int)> callback) {
    const RequestFields query = {{"teamid", teamId}, {"rankingtype", rankingType}, {"typeid", typeId}};
    covered::Fetch<ServerTeamScoreData>(WithQuery(Define::SERVER_TEAM_GET_SCORE_URL(), query),
                                        [callback](const ServerTeamScoreData& team) { callback(team.score); });
}
