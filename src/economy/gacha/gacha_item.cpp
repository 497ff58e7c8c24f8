/*
 * Answers questions about one gacha item by passing its id to the servant or the artifact side,
 * whichever its kind calls for. Nothing is cached here, so each answer comes from the master rows,
 * managers or assets at the time of the call. Rarity and Name test for both kinds and have a
 * fallback. Ownership, granting, pictures and the detail sheet test only for a servant and send
 * anything else to the artifact side, so a known kind is their precondition.
 */
#include "economy/gacha/gacha_item.h"

#include "collection/artifact/artifact_manager.h"
#include "collection/artifact/artifact_master.h"
#include "collection/servant/servant_manager.h"
#include "collection/servant/servant_master.h"
#include "foundation/assets/asset_bundle_cache.h"
#include "foundation/master/string_master.h"
#include "foundation/master/text.h"

namespace {

const ArtifactMaster& ArtifactRow(int id) {
    return ArtifactMasterManager::Instance().Get(id);
}

} // namespace

std::string GachaItem::KindName(std::string_view kind) {
    // Two exact spellings are matched, so "Servant" in mixed case falls through to the empty
    // string. IsServant and IsArtifact know only the lower-case spelling.
    if (kind == servant || kind == "SERVANT") return Text("DEFINE_SERVANT");
    if (kind == artifact || kind == "ARTIFACT") return Text("DEFINE_ARTIFACT");
    return {};
}

// The id is looked up among servants without a test of the kind, so ask IsServant first.
const ServantMaster& GachaItem::AsServant() const {
    return ServantMasterManager::Instance().Get(id);
}

int GachaItem::Rarity() const {
    if (IsServant()) return AsServant().rarity;
    return IsArtifact() ? ArtifactRow(id).rarity : 0;
}

std::string GachaItem::Name() const {
    if (IsServant()) return StringMasterManager::GetServantName(id);
    return IsArtifact() ? StringMasterManager::GetArtifactName(id) : "";
}

bool GachaItem::IsOwned() const {
    return IsServant() ? ServantManager::IsHaveServant(id) : ArtifactManager::IsHaveArtifact(id);
}

void GachaItem::Add() const {
    IsServant() ? ServantManager::AddServant(id) : ArtifactManager::AddArtifact(id);
}

// Only the servant side is told which copy it is; for an artifact the value of `copy` makes no
// difference.
int GachaItem::AddDuplicate(int copy, bool isDryRun) const {
    return IsServant() ? ServantManager::AddServantAndReturnDuplicateRewardNum(id, copy, isDryRun)
                       : ArtifactManager::AddArtifactAndReturnDuplicateRewardNum(id, isDryRun);
}

Sprite GachaItem::Icon() const {
    AssetBundleCache& assets = AssetBundleCache::Instance();
    return IsServant() ? assets.LoadCharacterIcon(id) : assets.LoadArtifactIcon(id);
}

Sprite GachaItem::IconFrame() const {
    AssetBundleCache& assets = AssetBundleCache::Instance();
    return IsServant() ? assets.LoadCharacterIconFrame(AsServant().frame_sprite_id)
                       : assets.LoadArtifactIconFrame(ArtifactRow(id).frame_sprite_id);
}

Sprite GachaItem::IconBackground() const {
    AssetBundleCache& assets = AssetBundleCache::Instance();
    return IsServant() ? assets.LoadCharacterIconBackground(AsServant().bg_sprite_id)
                       : assets.LoadArtifactIconBackground(ArtifactRow(id).bg_sprite_id);
}

void GachaItem::ShowDetail(bool atMaxLevel, const std::string& notice) const {
    if (IsServant()) {
        ServantManager::ShowDetailDialogLookOnlyMode(id, atMaxLevel, notice);
    } else {
        ArtifactManager::ShowDetailDialogLookOnlyMode(id, atMaxLevel, notice);
    }
}
