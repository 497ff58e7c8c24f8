/*
 * Turns reward rows into prizes whose coin amount is reward_arg times the money per coin, with any
 * freebie bundle beside it, and hands them to the base class in table order.
 */
#include "economy/roulette/video_reward_roulette_canvas.h"

#include "collection/item/item_manager.h"
#include "economy/roulette/video_reward_master.h"
#include "foundation/assets/common_sprite_loader.h"
#include "foundation/master/text.h"
#include "foundation/numbers/num_string_converter.h"

VideoRewardRouletteCanvas::VideoRewardRouletteCanvas() : RouletteCanvas(Text("UI_VIDEO_ROULETTE_TITLE")) {}

void VideoRewardRouletteCanvas::SetData(const std::vector<const VideoRewardMaster*>& rows, const BigInt& moneyPerCoin,
                                        int randomItemIndex) {
    std::vector<RoulettePrize> list;
    list.reserve(rows.size());
    for (const VideoRewardMaster* row : rows) {
        // The weight goes into the text as it stands, not divided by the sum of the weights.
        RoulettePrize& prize = list.emplace_back(RoulettePrize{row->id, Text("UI_PER_DISP_TEXT", row->weight)});
        prize.icon = CommonSpriteLoader::Load(CommonSpriteLoader::RESOURCE_TYPE::COIN);
        prize.amount =
            Text("UI_COIN_NUM_DISP_TEXT", NumStringConverter::NumConvertToDispString(moneyPerCoin * row->reward_arg));
        if (row->freebie_resource_table_id == 0) continue;
        prize.bundle = ResourceTableMasterManager::Instance().GetList(row->freebie_resource_table_id);
        for (ResourceTableMaster& extra : prize.bundle) {
            if (extra.resource_type != "ITEM") continue;
            const ItemMaster& item = ItemMasterManager::Instance().Get(extra.resource_type_arg);
            // Replaces the entry in this prize's own list, so the master table stays as it is. The
            // index must be the one the prize was paid with, or the wheel would show a different
            // item; if no item comes back, an empty entry takes its place.
            extra = ItemManager::GetRandomItem(item, randomItemIndex).value_or(ResourceTableMaster());
        }
    }
    SetPrizes(std::move(list));
}
