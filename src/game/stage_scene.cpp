#include "app/ads/ad_manager.h"
#include "app/config/config_menu_manager.h"
#include "app/global_menu/global_menu_manager.h"
#include "app/labo/labo_manager.h"
#include "app/start/stage_version_checker.h"
#include "battle/enemy/enemy_manager.h"
#include "battle/field/pop_manager.h"
#include "battle/field/tap_obj_manager.h"
#include "battle/player/player_status_manager.h"
#include "battle/skill/skill_bar.h"
#include "battle/stage/stage_manager.h"
#include "collection/artifact/artifact_manager.h"
#include "collection/book/dictionary_manager.h"
#include "collection/charm/omamori_manager.h"
#include "collection/item/item_manager.h"
#include "collection/mining/material_mining_manager.h"
#include "collection/servant/servant_manager.h"
#include "economy/alchemy/alchemy_shop_manager.h"
#include "economy/gacha/gacha_manager.h"
#include "economy/presents/present_manager.h"
#include "economy/return_bonus/return_bonus_manager.h"
#include "economy/shop/shop_manager.h"
#include "economy/vip/vip_manager.h"
#include "game/scenes.h"
#include "online/question/question_manager.h"
#include "online/tournament/tournament_manager.h"
#include "quests/achievement/achieve_manager.h"
#include "quests/beginner/beginner_mission_manager.h"
#include "quests/bounty/bounty_manager.h"
#include "quests/collaboration/collaboration_event_manager.h"
#include "quests/daily/daily_order_manager.h"
#include "quests/event/event_manager.h"
#include "quests/hard_quest/hard_quest_manager.h"
#include "quests/mission/mission_manager.h"
#include "quests/normal_quest/normal_quest_manager.h"
#include "quests/quest/quest_manager.h"
#include "quests/statistics/play_data_manager.h"

// Managers start in the order in which they are made here, and all are made before the first one starts.
void AssembleStageScene() {
    // The shell.
    GlobalMenuManager::Instance();
    LaboManager::Instance();
    ConfigMenuManager::Instance();
    AdManager::Instance();
    StageVersionChecker::Instance();
    PresentManager::Instance();
    PlayDataManager::Instance();

    // Whatever adds effects to the battle status, which the battle reads as it starts.
    VipManager::Instance();
    EventManager::Instance();
    QuestManager::Instance();
    BountyManager::Instance();
    ItemManager::Instance();
    OmamoriManager::Instance();
    ArtifactManager::Instance();
    ServantManager::Instance(); // last of these, as the others may ask for its shuffle

    // The economy.
    GachaManager::Instance();
    ShopManager::Instance();

    // The mission panel's counters, some of which read those effects.
    MissionManager::Instance();
    BeginnerMissionManager::Instance();
    DailyOrderManager::Instance();
    AchieveManager::Instance();

    // The features of the Labo.
    NormalQuestManager::Instance();
    HardQuestManager::Instance();
    MaterialMiningManager::Instance();
    DictionaryManager::Instance();
    TournamentManager::Instance();

    // The battle; the stage loop comes last, as its start announces to all the others.
    TapObjManager::Instance();
    PopManager::Instance();
    EnemyManager::Instance();
    PlayerStatusManager::Instance();
    Spawn<SkillBar>();
    StageManager::Instance();

    // The buttons at the battle's side, which depend on the status as the stage loop's start leaves it.
    ReturnBonusManager::Instance();
    AlchemyShopManager::Instance();
    CollaborationEventManager::Instance();
    QuestionManager::Instance();
}
