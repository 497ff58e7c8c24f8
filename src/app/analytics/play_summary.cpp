/*
 * Collects the player's owned and equipped ids and best stage, turns them into text, and posts
 * them to the game server if their hash differs from the saved one. The overload without arguments
 * gathers the live data; the other does the comparing and sending.
 */
#include "app/analytics/analytics_manager.h"
#include "collection/artifact/artifact_manager.h"
#include "collection/servant/servant_deck.h"
#include "collection/servant/servant_roster.h"
#include "engine/core/crypto.h"
#include "engine/core/encoding.h"
#include "engine/core/text.h"
#include "foundation/net/define.h"
#include "foundation/net/network_helper.h"
#include "foundation/save/global_save_data_manager.h"
#include "foundation/save/save_wrapper.h"

void AnalyticsManager::SendUserLog() {
    SendUserLog({.servants = ServantRoster::GetOwnedServantIds(),
                 .artifacts = ArtifactRoster::GetOwnedArtifactIds(),
                 .maxStage = GlobalSaveDataManager::GetDefaultDungeonMaxStage(),
                 .servantDeck = ServantDeck::GetAllServantIdsInDeck(),
                 .artifactDeck = ArtifactManager::GetAllArtifactsInDeck()});
}

void AnalyticsManager::SendUserLog(const PlaySummary& summary) {
    const int userId = GlobalSaveDataManager::GetUserId();
    if (userId == 0) return;

    const std::string servants = text::Join(summary.servants, ",");
    const std::string artifacts = text::Join(summary.artifacts, ",");
    const std::string maxStage = std::to_string(summary.maxStage);
    const std::string servantDeck = text::Join(summary.servantDeck, ",");
    const std::string artifactDeck = text::Join(summary.artifactDeck, ",");
    // The order of ids counts: 1,2 and 2,1 hash differently, so a rearranged list is uploaded
    // again.
    const std::string hash = ComputeHash(servants + artifacts + maxStage + servantDeck + artifactDeck);
    if (hash == SaveWrapper::GetString(PREVIOUS_KPI_HASH_KEY)) return;

    // The callback below keeps its own copy of the hash, since it may run after this function has
    // returned. It saves the hash whatever result it is given, so a failed post is not repeated
    // for the same summary.
    const RequestFields form = {
        {"user_id", userId},     {"artifact", artifacts},         {"servant", servants},
        {"max_stage", maxStage}, {"artifact_deck", artifactDeck}, {"servant_deck", servantDeck}};
    // The title screen sends this just before it leaves.
    NetworkHelper::AcrossScenes().Post(Define::SERVER_KPI_URL(), form,
                                       [hash](bool) { SaveWrapper::SetString(PREVIOUS_KPI_HASH_KEY, hash); });
}

std::string AnalyticsManager::ComputeHash(std::string_view text) {
    // Hex turns the 16 raw bytes into 32 plain characters that can be kept as a saved string.
    return EncodeHex(Md5(text));
}
