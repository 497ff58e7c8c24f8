#include "economy/roulette/video_reward_roulette_canvas.h"

#include "economy/roulette/video_reward_master.h"
#include "foundation/assets/common_sprite_loader.h"
#include "foundation/master/text.h"
#include "foundation/numbers/num_string_converter.h"

VideoRewardRouletteCanvas::VideoRewardRouletteCanvas() : RouletteCanvas(Text("UI_VIDEO_ROULETTE_TITLE")) {}

void VideoRewardRouletteCanvas::SetData(const std::vector<const VideoRewardMaster*>& rows, const BigInt& moneyPerCoin,
                                        [[maybe_unused]] int randomItemIndex) {
    std::vector<RoulettePrize> list;
    for (const VideoRewardMaster* row : rows) {
        RoulettePrize& prize = list.emplace_back(row->id, Text("UI_PER_DISP_TEXT", row->weight));
        prize.icon = CommonSpriteLoader::Load(CommonSpriteLoader::RESOURCE_TYPE::COIN);
        prize.amount =
            Text("UI_COIN_NUM_DISP_TEXT", NumStringConverter::NumConvertToDispString(moneyPerCoin * row->reward_arg));
        if (row->freebie_resource_table_id == 0) continue;
        prize.bundle = ResourceTableMasterManager::Instance().GetList(row->freebie_resource_table_id);
        // TODO(collection): replace each "ITEM" row by ItemManager's GetRandomItem(item, randomItemIndex), or an empty
        // row.
    }
    SetPrizes(std::move(list));
}
