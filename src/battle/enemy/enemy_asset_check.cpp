// The developer menu's check that every enemy look can be loaded.

#include <fmt/format.h>

#include "app/dialogs/menu_dialog.h"
#include "battle/enemy/enemy_asset_master.h"
#include "engine/animation/figure_model.h"
#include "engine/scene/templates.h"
#include "foundation/assets/asset_bundle_cache.h"
#include "foundation/assets/sprite_loader.h"
#include "foundation/net/define.h"

namespace {

/// A missing figure loads as the stand-in, which has another name.
bool HasFigure(const std::string& prefab) {
    // The null test comes first, so the name is read only from a figure that was loaded.
    const std::shared_ptr<const FigureModel> figure = AssetBundleCache::Instance().LoadEnemy(prefab);
    return figure && figure->name == prefab;
}

} // namespace

// Collects a warning for each missing asset and shows them together in one dialog; an empty report
// becomes the all-clear message.
void EnemyAssetMasterManager::DebugAssetCheck() const {
    if (!Define::DEBUG_MODE()) return;
    std::string report;
    const auto warn = [&](std::string_view field, std::string_view name) {
        report += fmt::format("<color=red>警告!! {}:{}が存在しません！</color>\n\n", field, name);
    };
    for (const EnemyAssetMaster& look : All()) {
        // `Get` leaves rows without a positive weight out of its draw, so their assets are not
        // checked.
        if (look.weight <= 0) continue;
        if (!HasFigure(look.prefab)) warn("enemyPrefab", look.prefab);
        // Sprite and effect are optional: an empty name raises no warning, whereas the prefab is
        // checked for each weighted row.
        if (!look.sprite.empty() && !SpriteLoader::LoadStageEnemy(look.sprite)) warn("sprite", look.sprite);
        if (!look.effect_prefab.empty() && !Templates::Instance().Has("Prefab/enemy_effect/" + look.effect_prefab)) {
            warn("effectPrefab", look.effect_prefab);
        }
    }
    MenuDialog::SimpleShow(report.empty() ? "問題なし" : report, MenuDialog::SIZE::LARGE);
}
