/*
 * Builds the page editor and keeps its controls in step with a draft held in memory. Button
 * presses meet in OnEditModeButtonClick, and a change of page goes through TurnTo, after which
 * UpdatePageState refills the controls. Typing and the music choice write straight into the
 * current page, while the stored draft changes at set moments such as saving, previewing and
 * posting. Posting runs from ExecPost through CheckMayPost to Send, whose answer decides whether
 * the draft is dropped. The draft must hold at least one page, because the current page is read
 * from it.
 */
#include "story/maker/story_maker_editor.h"

#include <algorithm>

#include "app/ads/ad_manager.h"
#include "app/audio/audio_manager.h"
#include "app/dialogs/button_menu_dialog.h"
#include "app/widgets/text_lines.h"
#include "engine/core/clock.h"
#include "engine/core/record_json.h"
#include "engine/core/text.h"
#include "engine/core/utf8.h"
#include "engine/scene/world.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/text_input.h"
#include "engine/ui/ui.h"
#include "foundation/layers.h"
#include "foundation/master/string_master.h"
#include "foundation/master/text.h"
#include "foundation/time/disp_time_string.h"
#include "online/board/ng_word_master.h"
#include "story/flow/story_flow.h"
#include "story/maker/story_maker_asset_master.h"
#include "story/maker/story_maker_client.h"
#include "story/maker/story_maker_manager.h"
#include "story/maker/story_maker_save.h"

namespace {

using SIZE = MenuDialog::SIZE;

// About what the story's message box holds.
constexpr int pageLengthJa = 80;
constexpr int pageLengthEn = 140;
constexpr int fieldLines = 6;

// The labels follow the order of the rows, so a selected index also works on the list itself, as
// OnBgmDropdownValueChanged uses it.
Dropdown& DropdownOf(const std::vector<const StoryMakerAssetMaster*>& rows) {
    std::vector<std::string> labels;
    labels.reserve(rows.size());
    for (const StoryMakerAssetMaster* row : rows) labels.push_back(Text(row->name_key));
    return ui::Dropdown(std::move(labels));
}

Widget& Captioned(std::string_view key, Widget& control) {
    return ui::Row(ui::Label(Text(key), theme.heading).Width(theme.rowButtonWidth), control.Grow());
}

bool Refuse(std::string reason, SIZE size = SIZE::NORMAL) {
    MenuDialog::SimpleShow(std::move(reason), size);
    return false;
}

} // namespace

StoryMakerEditor::StoryMakerEditor() : Canvas({layers::menu_ui}), userStoryData(StoryMakerSave::LoadEditingData()) {
    const StoryMakerAssetMasterManager& assets = StoryMakerAssetMasterManager::Instance();
    assetMasterBgmList = assets.GetListFromType("bgm");
    bgmDropdown = DropdownOf(assetMasterBgmList).Named("bgm").OnChange([this](int) { OnBgmDropdownValueChanged(); });
    charaDropdown = DropdownOf(assets.GetListFromType("chara")).Named("chara");
    inputField = ui::TextInput(Text("UI_STORY_MAKER_PLACEHOLDER"))
                     .Lines(fieldLines)
                     .Limit(StringMasterManager::IsLangJa() ? pageLengthJa : pageLengthEn)
                     .Named("page_text")
                     .OnChange([this](const std::string& typed) { OnInputFieldValueChanged(typed); });
    pageDownButton = MakeButton(ui::IconButton("Sprite/ui/arrow_left"), "page_down");
    pageUpButton = MakeButton(ui::IconButton("Sprite/ui/arrow_right"), "page_up");
    pageAddButton = MakeButton(ui::Button(Text("UI_BUTTON_STORY_MAKER_PAGE_ADD"), theme.positive), "page_add");

    Add(ui::TitledPanel(
            ui::TitlePlate(Text("UI_BUTTON_STORY_MAKER_MAKE")),
            ui::Row(pageDownButton, pageText = ui::Label(theme.title).Centered().Grow(), pageUpButton), inputField,
            Captioned("UI_STORY_MAKER_BGM", *bgmDropdown), Captioned("UI_STORY_MAKER_CHARA", *charaDropdown),
            ui::Row(MakeButton(ui::Button(Text("UI_BUTTON_STORY_MAKER_MENU")), "menu"), pageAddButton).Equal(),
            ui::Divider(),
            ui::Row(MakeButton(ui::Button(Text("UI_BUTTON_STORY_MAKER_BACK")), "back"),
                    MakeButton(ui::Button(Text("UI_BUTTON_STORY_MAKER_PREVIEW"), theme.accent), "play"),
                    MakeButton(ui::Button(Text("UI_BUTTON_STORY_MAKER_POST"), theme.primary), "complete"))
                .Equal())
            .Width(theme.sheetWidth));

    // The controls are filled first because the music handler below writes the dropdown's
    // selection into the page. In the other order it would overwrite the page's saved music with
    // whatever was selected before.
    UpdatePageState();
    OnBgmDropdownValueChanged();
}

// The name is also the key that OnEditModeButtonClick compares, so changing it in one place means
// changing it in the other.
Button& StoryMakerEditor::MakeButton(Button& button, std::string buttonName) {
    return button.Named(buttonName).OnClick([this, buttonName] { OnEditModeButtonClick(buttonName); });
}

void StoryMakerEditor::OnEditModeButtonClick(std::string_view buttonName) {
    if (buttonName == "page_up") return TurnTo(currentPageNum + 1);
    if (buttonName == "page_down") return TurnTo(currentPageNum - 1);
    if (buttonName == "menu") return ShowMenu();
    if (buttonName == "back") return AskToLeave();
    if (buttonName == "complete") return ExecPost();
    if (buttonName == "page_add" && PageCount() < UserStoryData::MAX_PAGE_NUM) {
        // The new page goes in right after the current one: with index 1 open, it becomes index 2
        // and the later pages move up by one.
        userStoryData.list.emplace(userStoryData.list.begin() + currentPageNum + 1);
        TurnTo(currentPageNum + 1);
    } else if (buttonName == "play") {
        // Saved before the scene changes, because an editor built afterwards starts from the
        // stored draft.
        StoryMakerSave::SaveEditingData(userStoryData);
        StoryFlow::Instance().ForcePlayOriginalStory(userStoryData.list, SceneManager::CurrentSceneName());
    }
}

void StoryMakerEditor::OnQuit() {
    StoryMakerSave::SaveEditingData(userStoryData);
}

void StoryMakerEditor::TurnTo(int pageNum) {
    // A number out of range becomes the nearest page: with 3 pages, 3 turns into 2 and -1 into 0.
    // An empty list would put the upper bound below the lower, so a page must exist.
    currentPageNum = std::clamp(pageNum, 0, PageCount() - 1);
    UpdatePageState();
}

void StoryMakerEditor::UpdatePageState() {
    pageText->SetText(Text("UI_STORY_MAKER_PAGE", currentPageNum + 1));
    pageUpButton->SetInteractable(currentPageNum < PageCount() - 1);
    pageDownButton->SetInteractable(currentPageNum > 0);
    pageAddButton->SetInteractable(PageCount() < UserStoryData::MAX_PAGE_NUM);
    inputField->SetText(CurrentPage().body);

    // Music that the list does not offer falls back to entry 0.
    const auto music = std::ranges::find(assetMasterBgmList, CurrentPage().bgm, &StoryMakerAssetMaster::master_value);
    bgmDropdown->Select(music == assetMasterBgmList.end() ? 0 : static_cast<int>(music - assetMasterBgmList.begin()));
    charaDropdown->Select(0);
}

void StoryMakerEditor::UpdateBgmState() {
    std::string music;
    // An empty bgm carries on the music from before, so the search walks back to the nearest page
    // that names some. With "a" on the first page and nothing on the next two, the third plays
    // "a". "stop" ends the search as well, and gives silence.
    for (int page = currentPageNum; page >= 0 && music.empty(); --page) music = userStoryData.list[page].bgm;

    AudioManager& audio = AudioManager::Instance();
    music.empty() || music == "stop" ? audio.StopBgmImmediately() : audio.PlayBgm(music);
}

void StoryMakerEditor::OnInputFieldValueChanged(const std::string& typed) {
    // The field is rewritten only when a backslash was replaced. Should SetText report a change
    // itself, the second pass finds nothing left to replace and stops.
    CurrentPage().body = text::Replace(typed, "\\", "＼");
    if (CurrentPage().body != typed) inputField->SetText(CurrentPage().body);
}

void StoryMakerEditor::OnBgmDropdownValueChanged() {
    if (assetMasterBgmList.empty()) return;
    CurrentPage().bgm = assetMasterBgmList[bgmDropdown->Selected()]->master_value;
    UpdateBgmState();
}

void StoryMakerEditor::ShowMenu() {
    // Numbered from 1, so a result of 0 matches no branch and changes nothing.
    enum { save = 1, deletePage, deleteAll };
    const std::vector<std::string> choices{Text("UI_BUTTON_STORY_MAKER_SAVE"), Text("UI_BUTTON_STORY_MAKER_PAGE_DEL"),
                                           Text("UI_BUTTON_STORY_MAKER_ALL_DEL")};
    ButtonMenuDialog::CreateInstance()
        .SetData(Text("UI_BUTTON_STORY_MAKER_MENU"), choices, true)
        .Show(Guard([this](int pressed) {
            if (pressed == save) {
                StoryMakerSave::SaveEditingData(userStoryData);
                MenuDialog::SimpleShow(Text("UI_DIALOG_STORY_MAKER_SAVE_BODY"));
            } else if (pressed == deletePage) {
                MenuDialog::Confirm("", Text("UI_DIALOG_STORY_MAKER_PAGE_DEL_BODY", currentPageNum + 1),
                                    Guard([this] { DeleteCurrentPage(); }));
            } else if (pressed == deleteAll) {
                MenuDialog::Confirm("", Text("UI_DIALOG_STORY_MAKER_PAGE_ALL_BODY"),
                                    Guard([this] { DeleteAllPage(); }));
            }
        }));
}

// Removing the last of 3 pages leaves currentPageNum at 2, which TurnTo brings down to 1;
// elsewhere the following page moves into the gap. A sole page gives way to a blank one, so the
// list does not stay empty.
void StoryMakerEditor::DeleteCurrentPage() {
    userStoryData.list.erase(userStoryData.list.begin() + currentPageNum);
    if (userStoryData.list.empty()) userStoryData.list.emplace_back();
    TurnTo(currentPageNum);
}

void StoryMakerEditor::DeleteAllPage() {
    // Clearing has to come first, or the load below would bring back the draft that is being
    // deleted.
    StoryMakerSave::ClearEditingData();
    userStoryData = StoryMakerSave::LoadEditingData();
    TurnTo(0);
}

void StoryMakerEditor::AskToLeave() {
    // A result of 0 keeps the editor open and 1 saves before leaving; the other choice leaves with
    // the stored draft as it was.
    enum { stay, withSave };
    const std::vector<std::string> choices{Text("UI_BUTTON_STORY_MAKER_EDIT_END_WITH_SAVE"),
                                           Text("UI_BUTTON_STORY_MAKER_EDIT_END_WITHOUT_SAVE")};
    ButtonMenuDialog::CreateInstance()
        .SetData(Text("UI_TITLE_STORY_MAKER_LEAVE"), choices, true)
        .Show(Guard([this](int pressed) {
            if (pressed == withSave) StoryMakerSave::SaveEditingData(userStoryData);
            if (pressed != stay) StoryMakerManager::Instance().InitTitleMode();
        }));
}

void StoryMakerEditor::ExecPost() {
    MenuDialog::CreateInstance(SIZE::LARGE)
        .SetDataOkCancelDialog("", Text("UI_DIALOG_STORY_MAKER_POST_BODY"))
        .Show(Guard([this](int pressed) {
            if (pressed == MenuDialog::ok && CheckMayPost()) Send();
        }));
}

// The checks stop at the first failure, so at most one dialog appears.
bool StoryMakerEditor::CheckMayPost() const {
    if (PageCount() < SEND_MIN_PAGE_NUM) return Refuse(Text("UI_DIALOG_STORY_MAKER_ALERT_PAGE", SEND_MIN_PAGE_NUM));

    int length = 0;
    // Counted in UTF-16 units over the whole story, so a character that needs a surrogate pair
    // counts as two, and one long page can make up for short ones.
    for (const StoryData& page : userStoryData.list) length += utf8::Utf16Length(page.body);
    if (length < SEND_MIN_TEXT_NUM) return Refuse(Text("UI_DIALOG_STORY_MAKER_ALERT_TEXT"));

    for (const StoryData& page : userStoryData.list) {
        const auto word = NgWordMasterManager::Instance().FindWordIn("story_maker", page.body);
        if (word) return Refuse(Text("UI_DIALOG_POST_NG_WORD", *word), SIZE::LARGE);
    }

    // After a post at 10:00 the next is accepted from 10:00 a day later, that moment included.
    // Refuse runs only while the limit still lies ahead.
    const DateTime limit = StoryMakerSave::GetLastPostDate() + std::chrono::hours(SEND_INTERVAL_HOURS);
    return limit <= Clock::Instance().Now() ||
           Refuse(Text("UI_DIALOG_STORY_MAKER_POST_INTERVAL_ALERT_BODY", SEND_INTERVAL_HOURS,
                       DispTimeString::GetRemainTimeDispStringFromLimitDate(limit)));
}

void StoryMakerEditor::Send() {
    const auto showError = [](std::string_view key) {
        MenuDialog::SimpleShow(Text("UI_DIALOG_DATA_BACKUP_ERROR_TITLE"), Text(key));
    };
    const std::string json = ToJson(userStoryData).Dump();
    // The text must close a page object, the page array and the story, in that order. An empty
    // list would end in "[]}" and be turned down, as would a record that writes another field
    // after its pages.
    if (!json.ends_with("}]}")) return showError("UI_DIALOG_STORY_MAKER_DATA_NOT_CORRECT");

    // Stored before the request goes out, so a failed post still leaves the draft on disk.
    StoryMakerSave::SaveEditingData(userStoryData);
    // The handler captures no editor and works through static calls and shared instances, so it
    // does not touch this object's members.
    StoryMakerClient::Post(json, StoryMakerSave::GetUserStoryPostCount(), [showError](bool isPosted) {
        if (!isPosted) return showError("UI_DIALOG_DATA_BACKUP_ERROR_BODY");
        MenuDialog::SimpleShow(Text("UI_DIALOG_STORY_MAKER_POST_DONE_TITLE"),
                               Text("UI_DIALOG_STORY_MAKER_POST_DONE_BODY"), SIZE::NORMAL,
                               [] { AdManager::Instance().ShowInterstitial(); });
        // Starts the interval that CheckMayPost measures; the raised count goes out with the next
        // post.
        StoryMakerSave::SetLastPostDateNow();
        StoryMakerSave::IncrementUserStoryPostCount();
        StoryMakerSave::ClearEditingData();
        StoryMakerManager::Instance().InitTitleMode();
    });
}
