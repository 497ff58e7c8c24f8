/*
 * Lists the published questions with filters, search and paging, lets the player ask one, and
 * shows the ranking of the writers. A new list starts in `StartOver`, which clears the rows, sets
 * the search word and calls `LoadData`; the next-page button calls `LoadData` alone and so
 * appends. Answers come back through `AddData`, whose `EndPage` moves the page on. Asking runs
 * from `ShowPostDialog` to `ConfirmPost` and on to `OnQuestionSent`, which notes the time that the
 * next attempt is checked against.
 */
#include "online/question/question_menu_dialog.h"

#include <algorithm>
#include <array>
#include <ranges>

#include "app/dialogs/input_canvas.h"
#include "app/widgets/marks.h"
#include "app/widgets/text_lines.h"
#include "engine/assets/resources.h"
#include "engine/core/clock.h"
#include "engine/core/ranges.h"
#include "engine/core/record_json.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/dropdown.h"
#include "foundation/assets/asset_bundle_cache.h"
#include "foundation/master/string_master.h"
#include "foundation/net/define.h"
#include "online/board/bbs_menu_dialog.h"
#include "online/board/board_parts.h"
#include "online/question/question_manager.h"
#include "platform/url_opener.h"

namespace {

// An answer with at least this many entries counts as a full page, so another may follow.
constexpr int PAGE_COMMENT_MAX_NUM = 10;
// Needed for asking a question here, and also handed to the message board that this dialog opens.
constexpr int postAllowMinStage = 500;
constexpr Seconds POST_ALLOW_INTERVAL_SEC = 180s;
constexpr int longestQuestion = 200;
constexpr int longestSearchWord = 10;
constexpr Seconds scrollToTopLength = 0.3s;

// 64 bits wide so that the product with an int of points is too: 20,000,000 points make
// 2,400,000,000, more than a 32-bit int holds.
constexpr std::int64_t SUPPORT_PRICE = 120;
// The place in this array matches the place in the server's list of points. Reordering it would
// give the points to the wrong writers.
constexpr std::array writerServantIds{1, 9, 3, 18};
/// This dialog lists everyone's questions; a player's own are for other callers.
constexpr QuestionManager::LIST_TYPE currentListType = QuestionManager::LIST_TYPE::ALL;

// Far above what an honest server sends.
constexpr int mostRowsInAPage = 100;
constexpr int mostChoices = 30;
constexpr int longestReply = 1000;

// Lives outside the dialog, since `OnQuestionSent` sets it without having a dialog at hand.
struct LastQuestion {
    DateTime lastPostDate;
};

struct QuestionSupportRankingData {
    int point = 0;
    Sprite faceSprite;
    std::string name;
};

/// The question, and below it the writer's face beside the reply.
Widget& EntryRow(const QuestionCommentData& entry) {
    // Looked up among the shipped sprites, so the server's name never becomes a file's.
    const Sprite face = Resources::Instance().FindSprite("Sprite/" + entry.reply_icon);
    Box& question =
        ui::Inset(ui::Row(ui::Label("Q", theme.title).Ink(theme.sky).AlignY(Align::Start),
                          ui::Label(Tamed(entry.question_text, longestQuestion)).Ink(theme.sky).Plain().Grow()));
    // The question's box is left out when nobody asked, so the card shows just the face and the
    // reply.
    return ui::Card(question.Active(!entry.question_text.empty()),
                    ui::Row(ui::Framed(ui::Image(face)).AlignY(Align::Start),
                            ui::Label(Tamed(entry.reply_text, longestReply)).Plain().Grow()))
        .Named(fmt::format("entry_{}", entry.id));
}

std::vector<std::string> FilterOptions(const std::vector<std::string>& names) {
    // "All" takes place 0, which moves the names to 1 and up, as the requests count them: with two
    // names, picking the second sends 2. No name may be skipped in the loop, or the later ones
    // would stand for the wrong filter. Cutting the list at its end leaves the places intact.
    std::vector<std::string> options{Text("UI_FILTER_ALL")};
    for (const std::string& name : FirstOf(names, mostChoices)) options.push_back(Tamed(name, longestQuestion));
    return options;
}

Box& Captioned(std::string_view captionKey, Widget& control) {
    return ui::Lines(ui::Label(Text(captionKey), theme.small).Ink(theme.inkMuted), control);
}

void AskForText(std::string_view descKey, int limit, std::string_view defaultText, InputCanvas::Callback onText) {
    Spawn<InputCanvas>()
        .SetDescText(Text(descKey))
        .SetCharacterLimit(limit)
        .SetDefaultText(defaultText)
        .SetEnterCallback([onText = std::move(onText)](const std::string& text) {
            // Confirming an empty text does nothing, so the callbacks can count on having at least
            // one character.
            if (!text.empty()) onText(text);
        });
}

// A failed post leaves the last time as it was, so the player need not wait before trying again.
// As a free function it needs no `Guard` and notes the time even if the dialog is gone by then.
void OnQuestionSent(bool isPosted) {
    if (!isPosted) return;
    Shared<LastQuestion>().lastPostDate = Clock::Instance().Now();
    MenuDialog::SimpleShow(Text("UI_QUESTION_POST_DONE_TITLE"), Text("UI_QUESTION_POST_DONE_BODY"));
}

} // namespace

QuestionMenuDialog::QuestionMenuDialog() : MenuDialog(SIZE::LARGE) {
    SetTitle(Text("UI_MENU_QUESTION_BOX"));
    SetClosable();
    UseFullHeight();
    AddHelpButton(OnHelpButtonClick);

    // Both dropdowns are made before the header, which dereferences their handles. They offer just
    // "all" until `InitDropDown` gets its answer.
    categoryDropDown =
        ui::Dropdown(FilterOptions({})).Named("category").OnChange([this](int) { OnCategoryDropDownChanged(); });
    writerDropDown =
        ui::Dropdown(FilterOptions({})).Named("writer").OnChange([this](int) { OnWriterDropDownChanged(); });
    AddHeader(
        ui::Row(Captioned("UI_QUESTION_CATEGORY", *categoryDropDown), Captioned("UI_QUESTION_WRITER", *writerDropDown))
            .Equal(),
        ui::Row(ui::IconButton("Sprite/question/search").Named("search").OnClick([this] { OnSearchButtonClick(); }),
                searchNote = ui::Label(theme.caption).Plain().Grow(),
                ui::IconButton("Sprite/question/reload").Named("reload").OnClick([this] { OnReloadButtonClick(); }),
                ui::IconButton("Sprite/ui/arrow_up").Named("to_top").OnClick([this] { OnScrollToTopButtonClick(); })));
    // Asking for the next page calls `LoadData` without `ClearData`, so the rows already there
    // stay.
    AddContent(entryArea = Make<PagedList>(Text("UI_QUESTION_EMPTY"), [this] { LoadData(); }));
    AddFooter(ui::Row(ui::Button(Text("UI_QUESTION_BUTTON_SUPPORT"), theme.secondary).Named("support").OnClick([this] {
                  OnSupportRankingButtonClick();
              }),
                      ui::Button(Text("UI_BBS_HARD_QUEST_TITLE"), theme.accent).Named("bbs").OnClick([this] {
                          OnBbsButtonClick();
                      }),
                      ui::Button(Text("UI_QUESTION_BUTTON_ASK"), theme.primary).Named("ask").OnClick([this] {
                          OnPostButtonClick();
                      }))
                  .Equal());
}

void QuestionMenuDialog::OnHelpButtonClick() {
    platform::UrlOpener::Instance().Open(Define::HELP_URL());
}

void QuestionMenuDialog::Init() {
    // The two requests do not wait for each other: the first page can be asked for before the
    // filters have names.
    InitDropDown();
    Reload();
}

bool QuestionMenuDialog::Hide() {
    if (!IsActive()) return false;
    // Hides without destroying, because the manager holds on to this dialog and shows it again.
    // False means that it was hidden already.
    HideWithoutDestroy();
    return true;
}

void QuestionMenuDialog::InitDropDown() {
    QuestionManager::GetFilterData(Guard([this](const QuestionFilterData& filters) {
        categoryDropDown->SetOptions(FilterOptions(filters.category));
        writerDropDown->SetOptions(FilterOptions(filters.writer));
    }));
}

void QuestionMenuDialog::StartOver(std::string word) {
    // Has to come before `LoadData`, because clearing sets the page back to 1 and `LoadData` asks
    // for whatever page is current.
    ClearData();
    searchWord = std::move(word);
    searchNote->SetText(searchWord.empty() ? Text("UI_QUESTION_SEARCH_HINT")
                                           : Text("UI_QUESTION_SEARCHING", searchWord));
    LoadData();
}

void QuestionMenuDialog::LoadData() {
    const auto add = Guard([this](const std::vector<QuestionData>& entries) { AddData(entries); });
    // Page and filters are read at the moment of asking. The page does not move here but in
    // `AddData`, once the answer has come.
    const int page = entryArea->Page();
    const int currentCategory = categoryDropDown->Selected();
    const int currentWriter = writerDropDown->Selected();
    // An empty word means the plain list; a set one keeps going through the search for the
    // following pages too.
    if (searchWord.empty()) return QuestionManager::Get(currentListType, page, currentCategory, currentWriter, add);
    QuestionManager::Search(searchWord, page, currentCategory, currentWriter, add);
}

void QuestionMenuDialog::AddData(const std::vector<QuestionData>& entries) {
    for (const QuestionData& entry : FirstOf(entries, mostRowsInAPage)) {
        // The body is JSON inside a JSON field, so it is parsed on its own. An entry that cannot
        // be read, or is of another type, is skipped and the rest still show.
        std::optional<QuestionCommentData> content = ParseJson<QuestionCommentData>(entry.body_json);
        if (entry.question_type != "question" || !content) continue;
        // The entry's own id replaces the one in the body, so that the row is named after the
        // former.
        content->id = entry.id;
        entryArea->AddRow(EntryRow(*content));
    }
    // Counts the entries as received, not the rows shown. Ten entries of which three were skipped
    // still leave the button on; seven entries end the list.
    entryArea->EndPage(std::ssize(entries) >= PAGE_COMMENT_MAX_NUM);
}

void QuestionMenuDialog::ClearData() {
    entryArea->Clear();
    // Otherwise the new list could open at the place to which the old one was scrolled.
    Scroller().ScrollToStart();
}

void QuestionMenuDialog::OnSearchButtonClick() {
    AskForText("UI_QUESTION_SEARCH_WORD_INPUT_DESC", longestSearchWord, "",
               Guard([this](const std::string& word) { StartOver(word); }));
}

void QuestionMenuDialog::OnScrollToTopButtonClick() {
    // Ends the tween of an earlier press, so that two of them do not move the scroll at once.
    entryArea->StopTasks();
    Tween(entryArea)
        .Value(Scroller().GetScroll(), 1, scrollToTopLength, [this](float place) { SetScrollPos(place); })
        .Ease(Ease::Linear)
        .InRealTime();
}

void QuestionMenuDialog::OnSupportRankingButtonClick() {
    // Captures nothing of this dialog, so it needs no `Guard`.
    QuestionManager::GetSupportRankingData([](const QuestionSupportRankingPointData& points) {
        QuestionSupportRankingMenuDialog::CreateInstance().Show(points);
    });
}

void QuestionMenuDialog::OnBbsButtonClick() {
    BbsMenuDialog::CreateInstance()
        .Init("QUESTION", 0, postAllowMinStage, Text("UI_BBS_HARD_QUEST_TITLE"), Text("UI_BBS_QUESTION_DESC"))
        .Show();
}

void QuestionMenuDialog::ShowPostDialog(const std::string& defaultText) {
    // In debug mode only the wait is lifted; the stage is still checked.
    const Seconds interval = Define::DEBUG_MODE() ? 0s : POST_ALLOW_INTERVAL_SEC;
    // Checked before the player types anything, and again each time `ConfirmPost` leads back here.
    if (!CheckMayPost(postAllowMinStage, Shared<LastQuestion>().lastPostDate, interval)) return;
    AskForText("UI_DESC_SEND_QUESTION", longestQuestion, defaultText,
               Guard([this](const std::string& text) { ConfirmPost(text); }));
}

void QuestionMenuDialog::ConfirmPost(const std::string& text) {
    MenuDialog::CreateInstance(SIZE::LARGE)
        .SetDataOkCancelDialog("", Text("UI_QUESTION_POST_CONFIRM"))
        .Show(Guard([this, text](int pressed) {
            // Any answer but OK reopens the input with the text still in it, so a long question is
            // not lost. From there an empty text ends the round.
            if (pressed != ok) return ShowPostDialog(text);
            QuestionManager::Post(text, OnQuestionSent);
        }));
}

QuestionSupportRankingMenuDialog::QuestionSupportRankingMenuDialog() : MenuDialog(SIZE::LARGE) {
    const DateTime now = Clock::Instance().Now();
    SetTitle(Text("UI_QUESTION_SUPPORT_RANKING_TITLE"));
    SetClosable();
    AddHeader(ui::Note(Text("UI_QUESTION_SUPPORT_RANKING_DATE", now.Year(), now.Month())));
    AddButton(Text("UI_BUTTON_CLOSE"), theme.secondary);
}

// Pairs each writer with their points, sorts them and adds one card for each before showing the
// dialog.
void QuestionSupportRankingMenuDialog::Show(const QuestionSupportRankingPointData& points) {
    std::vector<QuestionSupportRankingData> writers;
    for (std::size_t i = 0; i < writerServantIds.size(); ++i) {
        // A list that is too short gives the remaining writers 0 points, and surplus values are
        // ignored.
        writers.push_back({i < points.data.size() ? points.data[i] : 0,
                           AssetBundleCache::Instance().LoadCharacterIcon(writerServantIds[i]),
                           StringMasterManager::GetServantName(writerServantIds[i])});
    }
    // Most points first. Being stable, the sort keeps the fixed order between equals: 5, 8, 5 and
    // 0 points put the second writer first, then the first, the third and the fourth.
    std::ranges::stable_sort(writers, std::greater(), &QuestionSupportRankingData::point);

    int place = 0;
    for (const QuestionSupportRankingData& writer : writers) {
        // Raises `place` before its first use, so the key, the label and the card's name agree,
        // from 1. Equal points still get different places.
        const std::string placeKey = fmt::format("QUESTION_SUPPORT_RANKING_NO{}", ++place);
        const std::string support = Text("UI_QUESTION_SUPPORT_PROICE_TEXT", writer.point * SUPPORT_PRICE);
        AddContent(ui::Card(ui::Row(ui::Label(Text(placeKey, place), theme.title).Centered().Width(theme.iconLarge),
                                    ui::Framed(ui::Image(writer.faceSprite)),
                                    ui::Lines(ui::Label(writer.name, theme.heading),
                                              ui::Label(support, theme.number).Ink(theme.gold))
                                        .Grow()))
                       .Named(fmt::format("place_{}", place)));
    }
    // Named with its class because the `Show` defined above, which takes the points, hides the
    // inherited one.
    MenuDialog::Show();
}
