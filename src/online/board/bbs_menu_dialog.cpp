/*
 * Shows one message board and lets the player add a text or a stamp to it. Init stores which board
 * it is and loads the first page; the list asks for further pages through LoadData. A text passes
 * from the input field through a warning and a word check to Send, while a stamp goes there
 * straight from the picker. A successful post records its time, which every board shares, and
 * reloads the list. Callbacks that may outlive the dialog are wrapped in Guard.
 */
#include "online/board/bbs_menu_dialog.h"

#include "app/ads/ad_manager.h"
#include "app/dialogs/input_canvas.h"
#include "engine/core/clock.h"
#include "engine/core/ranges.h"
#include "engine/core/text.h"
#include "engine/scene/world.h"
#include "foundation/assets/asset_bundle_cache.h"
#include "foundation/master/const_master.h"
#include "foundation/save/global_save_data_manager.h"
#include "online/board/bbs_manager.h"
#include "online/board/board_parts.h"
#include "online/board/ng_word_master.h"
#include "online/board/stamp_manager.h"
#include "online/profile/profile_edit_menu_dialog.h"
#include "online/profile/user_title_frame.h"
#include "online/ranking/ranking_manager.h"

namespace {

constexpr int PAGE_COMMENT_MAX_NUM = 20;
// Limits the input field, and also cuts the names and texts that arrive from the server.
constexpr int longestPost = 100;
constexpr int usualIntervalSeconds = 180;
constexpr int fallbackMinStage = 500;
/// Far above what an honest server sends.
constexpr int mostRowsInAPage = 100;

constexpr float postedStampSide = 144;
constexpr float stampIconSide = 88;
constexpr float tallestStampArea = 390;
constexpr int stampsInARow = 4;

/// All boards share it.
struct LastPost {
    DateTime lastPostDate;
};

Sprite StampPicture(const StampMaster* stamp) {
    // An id that the master table doesn't know gives a null stamp, which is drawn with the picture
    // stamp_01 instead of failing.
    return AssetBundleCache::Instance().LoadStamp(stamp ? stamp->image_name : "stamp_01");
}

Widget& MessageBody(const BbsData& message) {
    if (message.stamp_id <= 0) return ui::Label(Tamed(message.body, longestPost)).Plain();
    return ui::Icon(StampPicture(StampMasterManager::Instance().Get(message.stamp_id)), postedStampSide)
        .AlignX(Align::Start)
        .Named(fmt::format("posted_stamp_{}", message.stamp_id));
}

/// Who wrote it, above what they wrote.
Widget& MessageRow(const BbsData& message) {
    const bool isOwn = message.user_id == GlobalSaveDataManager::GetUserId();
    Label& poster = ui::Label(RankingManager::NameOrDefault(Tamed(message.user_name, longestPost)), theme.small);
    return ui::Card(ui::Row(poster.Ink(isOwn ? theme.gold : theme.sky).Plain().Grow(),
                            Make<UserTitleFrame>().SetTitle(message.title),
                            ui::Label(RankingManager::UserIdText(message.user_id), theme.small).Ink(theme.inkMuted))
                        .Gap(theme.gapSmall),
                    MessageBody(message))
        .Gap(theme.gapTiny);
}

/// The part of a text that may not be posted.
std::optional<std::string> FindOffence(std::string_view post) {
    if (auto word = NgWordMasterManager::Instance().FindWordIn("bbs", post)) return word;
    // Three line breaks in a row are two blank lines: "a\n\nb" passes, "a\n\n\nb" doesn't. The
    // returned text stands in for the offending word in the message.
    if (text::Contains(post, "\n\n\n")) return Text("UI_NG_WORD_TOO_MANY_LINES");
    return std::nullopt;
}

} // namespace

/// A stamp to choose.
class StampIconListItem final : public GroupButtonBase {
public:
    using Callback = std::function<void(const StampIconListItem&)>;

    void SetUp(const StampMaster& stamp, Callback callback) {
        // Only the pointer is kept, so the stamp must outlive this button. It is set first because
        // the picture below is loaded through it.
        master = &stamp;
        clickCallback = std::move(callback);
        Named(fmt::format("stamp_{}", stamp.stamp_id));
        Add(ui::Icon(StampPicture(master), stampIconSide));
    }
    void OnButtonClick() override { clickCallback(*this); }

    const StampMaster* master = nullptr;

private:
    Callback clickCallback;
};

BbsMenuDialog::BbsMenuDialog() : MenuDialog(SIZE::LARGE) {
    // Builds a button that calls a member function of this dialog, which lets the handlers stay
    // private methods.
    const auto button = [this](std::string_view key, const ButtonStyle& style, std::string buttonName,
                               void (BbsMenuDialog::*action)()) -> Button& {
        return ui::Button(Text(key), style).Named(std::move(buttonName)).OnClick([this, action] { (this->*action)(); });
    };
    SetClosable();
    UseFullHeight();
    AddContent(messageArea = Make<PagedList>(Text("UI_BBS_EMPTY"), [this] { LoadData(); }));
    AddFooter(actions = ui::Row(button("UI_BBS_BUTTON_PROFILE", theme.secondary, "profile",
                                       &BbsMenuDialog::OnProfileButtonClick),
                                button("DEFINE_STAMP", theme.accent, "stamps", &BbsMenuDialog::OnOpenStampListButton),
                                button("UI_BBS_BUTTON_POST", theme.primary, "post", &BbsMenuDialog::OnPostButtonClick))
                            .Equal());
    // Kept in a handle because opening the picker disables it and choosing a stamp enables it.
    stampDecideButton = button("UI_BBS_BUTTON_SEND_STAMP", theme.primary, "send_stamp", &BbsMenuDialog::OnDecideStamp);
    Button& back = button("UI_BUTTON_CANCEL", theme.secondary, "close_stamps", &BbsMenuDialog::OnCloseStampList);
    // The picker starts hidden. It and the row of actions take turns in the footer, so exactly one
    // of them is switched on at a time.
    AddFooter(stampBox = ui::Column(StampBox(), ui::Row(back, stampDecideButton).Equal()).Active(false));
}

BbsMenuDialog& BbsMenuDialog::Init(std::string_view type, int id, int postAllowMinStage, std::string titleTextString,
                                   std::string postDescTextString) {
    // The type and id must be set before LoadData below, which puts them into its request.
    bbsType = type;
    typeId = id;
    // Only -1 stands for the constant, with 500 if that is missing; 0 is taken as it is and asks
    // for no progress.
    minStage = postAllowMinStage == usualMinStage
                   ? ConstMasterManager::Instance().GetInt("POST_ALLOW_MIN_STAGE", fallbackMinStage)
                   : postAllowMinStage;
    postDescText = std::move(postDescTextString);
    SetTitle(std::move(titleTextString));
    LoadData();
    return *this;
}

void BbsMenuDialog::LoadData() {
    // The page number comes from the list, so this one method serves the first page, the later
    // ones and a reload. The guard drops an answer that arrives after the dialog is gone.
    BbsManager::Get(bbsType, typeId, messageArea->Page(),
                    Guard([this](const std::vector<BbsData>& messages) { AddData(messages); }));
}

void BbsMenuDialog::AddData(const std::vector<BbsData>& messages) {
    for (const BbsData& message : FirstOf(messages, mostRowsInAPage)) messageArea->AddRow(MessageRow(message));
    // A full page suggests that more follow: 20 messages pass true, 19 pass false. When the last
    // page holds exactly 20, one more request is needed to find the end.
    messageArea->EndPage(std::ssize(messages) >= PAGE_COMMENT_MAX_NUM);
}

void BbsMenuDialog::ClearData() {
    messageArea->Clear();
    Scroller().ScrollToStart();
}

void BbsMenuDialog::DisplayUpdate() {
    // After a text post the picker is already closed, and this changes nothing; after a stamp it
    // brings the usual buttons back.
    OnCloseStampList();
    // Clearing has to precede loading, because the request asks the list for its page and the
    // answer appends rows to it.
    ClearData();
    LoadData();
    AdManager::Instance().ShowInterstitial();
}

// Guards both ways of posting, before the player types a text or picks a stamp. The interval
// counts from the last post on whichever board, in seconds, 180 if the constant is missing.
bool BbsMenuDialog::PostStartCheck() const {
    const Seconds interval(ConstMasterManager::Instance().GetInt("POST_ALLOW_INTERVAL_SEC", usualIntervalSeconds));
    return CheckMayPost(minStage, Shared<LastPost>().lastPostDate, interval);
}

void BbsMenuDialog::ShowPostDialog(const std::string& defaultText) {
    if (!PostStartCheck()) return;
    Spawn<InputCanvas>()
        .SetDescText(postDescText)
        .SetCharacterLimit(longestPost)
        .SetDefaultText(defaultText)
        .SetEnterCallback(Guard([this](const std::string& text) {
            // An empty text ends the attempt quietly, with no warning and no request.
            if (!text.empty()) ConfirmPost(text);
        }));
}

void BbsMenuDialog::ConfirmPost(const std::string& text) {
    // Takes the player back to the input field with the text still in it, both after a cancelled
    // warning and after a refused word. It runs the start check again, as it goes through
    // ShowPostDialog.
    const std::function<void()> rewrite = Guard([this, text] { ShowPostDialog(text); });
    MenuDialog::CreateInstance(SIZE::LARGE)
        .SetDataOkCancelDialog("", Text("UI_DIALOG_BBS_POST_WARNING_BODY"))
        .Show(Guard([this, text, rewrite](int pressed) {
            if (pressed != ok) return rewrite();
            const std::optional<std::string> offence = FindOffence(text);
            // The rewrite is handed over as the message's callback, so that the player reads which
            // word was refused before the field returns.
            if (offence) return SimpleShow(Text("UI_DIALOG_POST_NG_WORD", *offence), SIZE::LARGE, rewrite);
            Send(text, 0);
        }));
}

void BbsMenuDialog::Send(std::string_view body, int stampId) {
    // The pause begins even if the board is closed before the answer comes.
    const std::function<void()> refresh = Guard([this] { DisplayUpdate(); });
    // This callback captures only the guarded refresh and not the dialog itself, so it may run
    // after the dialog is gone: the time is still noted, and the refresh does nothing.
    BbsManager::Post(bbsType, typeId, body, stampId, [refresh](bool isPosted) {
        // A failed post starts no pause and leaves the list, and an open picker with its
        // selection, as they were.
        if (!isPosted) return;
        Shared<LastPost>().lastPostDate = Clock::Instance().Now();
        refresh();
    });
}

Widget& BbsMenuDialog::StampBox() {
    Grid& stampArea = ui::Grid(stampsInARow);
    for (const StampMaster* stamp : StampManager::GetAvailableStamps()) {
        // Capturing the dialog unguarded is enough here, as the buttons are part of its own
        // footer.
        stampArea.Create<StampIconListItem>().SetUp(*stamp, [this](const auto& item) { OnStampButton(item); });
    }
    return ui::Inset(ui::Scroll(stampToggleGroup.AddAll(stampArea)).MaxHeight(tallestStampArea));
}

void BbsMenuDialog::OnOpenStampListButton() {
    if (!PostStartCheck()) return;
    // The picker is built once and reused, so the previous choice must be cleared. Otherwise the
    // send button could post a stamp that was picked on an earlier visit.
    stampToggleGroup.Unselect();
    selectedStampId = 0;
    stampDecideButton->SetInteractable(false);
    stampBox->SetActive(true);
    actions->SetActive(false);
}

void BbsMenuDialog::OnCloseStampList() {
    stampBox->SetActive(false);
    actions->SetActive(true);
}

void BbsMenuDialog::OnStampButton(const StampIconListItem& item) {
    // Nothing is sent yet; the id waits for the send button, which is enabled only here.
    // OnDecideStamp therefore has a chosen stamp, not the 0 that would mark a text.
    selectedStampId = item.master->stamp_id;
    stampDecideButton->SetInteractable(true);
}

void BbsMenuDialog::OnProfileButtonClick() {
    ProfileEditMenuDialog::EditOwnProfile({});
}
