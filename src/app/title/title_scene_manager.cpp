/*
 * Shows the title, plays a random pair of voice calls, and takes button presses through the
 * server's checks to their actions. Presses other than "delete" pass `PassGate`, which asks about
 * bans and then about the closing, before `ExecButton` picks the action. A start goes on through a
 * backup, if one is due, and the terms to `StartGame`. The voice drawn in `PlayTitleCall` is
 * remembered, so that the same one answers the start.
 */
#include "app/title/title_scene_manager.h"

#include <array>

#include "app/analytics/analytics_manager.h"
#include "app/audio/audio_manager.h"
#include "app/covers/fade_cover_canvas.h"
#include "app/dialogs/menu_dialog.h"
#include "app/scenes/scene_manager.h"
#include "app/terms/term_manager.h"
#include "app/title/account_tools.h"
#include "app/title/end_of_app_dialog.h"
#include "app/title/title_screen.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/random.h"
#include "foundation/backup/auto_backup.h"
#include "foundation/master/const_master.h"
#include "foundation/master/string_master.h"
#include "foundation/net/define.h"
#include "foundation/net/network_helper.h"
#include "foundation/net/server_answers.h"
#include "foundation/save/global_save_data_manager.h"
#include "foundation/save/save_wrapper.h"
#include "platform/url_opener.h"

namespace {

// The title calls and the answer to the start, one of each by the same voice.
constexpr std::array<const char*, 4> _titleCall1 = {"bright_007", "gentle_007", "bold_007", "cool_007"};
constexpr std::array<const char*, 4> _titleCall2 = {"bright_008", "gentle_008", "bold_008", "cool_008"};
static_assert(_titleCall1.size() == _titleCall2.size(), "each first call has its second");
// The assertion above does not cover this list, so `StartGame` tests the index against its size.
constexpr std::array<const char*, 4> _startVoice = {"bright_009", "gentle_009", "bold_009", "cool_009"};
constexpr Seconds pauseBetweenCalls = 0.15s;

constexpr Seconds fadeLength = 0.75s;
constexpr Seconds leavingLength = 1s;

/// Whether the title shows its level-1 decorations: not on a first run, and only once the player has come far.
bool UpdateTitleLevel(bool firstLaunch) {
    // With a minimum of 100, a best stage of 100 shows the decorations and 99 does not. A missing
    // or zero minimum turns them off.
    const int minStage = ConstMasterManager::Instance().GetInt(TitleSceneManager::TITLE_LEVEL_1_KEY, 0);
    return !firstLaunch && minStage > 0 && GlobalSaveDataManager::GetDefaultDungeonMaxStage() >= minStage;
}

} // namespace

void TitleSceneManager::OnCreate() {
    account = Attach<AccountTools>();
    const bool firstLaunch = !SaveWrapper::GetBool(INIT_FLAG);
    Spawn<TitleScreen>(TitleScreen::Options{
        .firstLaunch = firstLaunch,
        .showsLevel1Objects = UpdateTitleLevel(firstLaunch),
        .userId = GlobalSaveDataManager::GetUserId(),
        .onButtonClick = [this](const std::string& buttonName) { OnButtonClick(buttonName); },
    });

    if (!firstLaunch && !SaveWrapper::GetBool(CLEAN_MASTER_CAUTION_FLAG_SAVE_KEY)) {
        // Set before the dialog shows, so the notice comes once even if the game is closed
        // meanwhile. A first launch leaves it unset, and the notice then waits for a later visit.
        SaveWrapper::SetBool(CLEAN_MASTER_CAUTION_FLAG_SAVE_KEY, true);
        MenuDialog::SimpleShow(Text("UI_DIALOG_NOTICE_IMPORTANT"), Text("UI_DIALOG_CACHE_APP_ALERT_BODY"),
                               MenuDialog::SIZE::LARGE);
    }
}

void TitleSceneManager::OnStart() {
    AudioManager::Instance().PlayBgm("title");
    PlayTitleCall();
}

void TitleSceneManager::PlayTitleCall() {
    _titleCallIndex = Random::Instance().Range(0, static_cast<int>(_titleCall1.size()));
    const auto i = static_cast<std::size_t>(_titleCallIndex);
    const AudioClipPtr first = AudioManager::Instance().LoadVoice(_titleCall1[i]);
    // Without the first clip there is no length to time the second by, so both are left out.
    if (!first) return;
    AudioManager::Instance().PlayVoice(_titleCall1[i], 1, /*stoppable=*/true);
    // A first clip of 1.2 s puts the second at 1.35 s. The handle is kept so that `StartGame` can
    // cancel a call still to come.
    _scheduledTitleCall = AfterRealTime(first->Length() + pauseBetweenCalls, [i] {
        AudioManager::Instance().PlayVoice(_titleCall2[i], 1, /*stoppable=*/true);
    });
}

void TitleSceneManager::OnButtonClick(const std::string& buttonName) {
    // Deletion skips the gate, so it needs no answer from the server and stays open to banned
    // players and after the closing.
    if (buttonName == "delete") {
        account->StartDeleteAccount();
    } else if (gate.IsDone()) { // an impatient second tap must not do everything twice
        gate = PassGate(buttonName);
    }
}

// Takes the name by value, because the routine still needs it after waits that may outlast the
// caller's string.
Routine TitleSceneManager::PassGate(std::string buttonName) {
    const RequestFields asker{{"lang", StringMasterManager::GetLangName()},
                              {"userid", GlobalSaveDataManager::GetUserId()}};
    const std::vector<BanData> bans =
        co_await NetworkHelper(*this).GetJson<std::vector<BanData>>(WithQuery(Define::SERVER_BAN_GET_URL(), asker));
    // One entry with a type is enough to stop here; an empty list, or entries without a type, let
    // the player through.
    if (std::ranges::any_of(bans, [](const BanData& ban) { return !ban.ban_type.empty(); })) {
        MenuDialog::SimpleShow(Text("REFUND_DIALOG_CLOSE_BANUSER_TEXT"));
        co_return;
    }

    const Close close = co_await NetworkHelper(*this).GetJson<Close>(Define::CLOSING_GET());
    if (close.closed) {
        Spawn<EndOfAppDialog>().Show();
    } else {
        ExecButton(buttonName);
    }
}

// A name that matches none of these does nothing, so they must agree with what the title screen
// sends.
void TitleSceneManager::ExecButton(const std::string& command) {
    if (command == "start") CheckStart();
    if (command == "cache") account->ClearCache();
    if (command == "backup") account->ExecBackUp();
    if (command == "restore") account->ExecRestore();
    if (command == "help") SceneManager::OpenHelp();
    if (command == "privacy") platform::UrlOpener::Instance().Open(Define::PRIVACY_POLICY_URL());
    if (command == "terms") platform::UrlOpener::Instance().Open(Define::TERMS_URL());
}

void TitleSceneManager::CheckStart() {
    // A manual backup within the last day, or debug mode, rules out the automatic one. Its result
    // is ignored, so a failed backup does not keep the player from starting.
    if (!AccountTools::HasRecentBackup() && !Define::DEBUG_MODE() && AutoBackup::IsNeededAutoBackup()) {
        AutoBackup::StartAutoBackup(Guard([this](EasySaveHelper::RESULT) { CheckTerms(); }));
    } else {
        CheckTerms();
    }
}

void TitleSceneManager::CheckTerms() {
    if (!TermManager::IsTermUpdate()) return StartGame();
    // No callback is given for disagreeing, so the player then stays on the title and is asked
    // again at the next start.
    TermManager::OpenTermDialog([this] { StartGame(); });
}

void TitleSceneManager::StartGame() {
    AudioManager& audio = AudioManager::Instance();
    audio.StopBgm(leavingLength);
    // The size is tested before the list is read. A negative index becomes a huge unsigned number
    // and fails that test.
    if (const auto i = static_cast<std::size_t>(_titleCallIndex);
        i < _startVoice.size() && audio.LoadVoice(_startVoice[i])) {
        // Cancels the second call and cuts off the current voice, so that neither sounds over the
        // answer.
        _scheduledTitleCall.Stop();
        audio.StopVoice();
        audio.PlayVoice(_startVoice[i]);
    }

    // From here on the title no longer counts as a first launch, and a failed silent sign-in at
    // launch no longer leads to a prompt.
    SaveWrapper::SetBool(INIT_FLAG, true);
    Spawn<FadeCoverCanvas>(fadeLength).ExecFadeOut([] {});
    // The fade is given 0.75 s and the change comes after 1 s, which leaves 0.25 s to spare. The
    // music is given the same 1 s to stop.
    After(leavingLength, [] {
        AnalyticsManager::SendUserLog();
        // Goes by way of `STAGE` instead of loading the battle directly, so that a story that is
        // due plays first.
        SceneManager::Instance().ExecSecneChange(SceneManager::FROM_TYPE::STAGE);
    });
}
