/*
 * Turns the question box's calls into server requests and puts its button beside the battle. The
 * static functions build the fields, send them and pass the parsed answer to the callback, keeping
 * nothing in between. The list, the search and the support ranking cover the screen while they
 * wait; the filter names do not. The button opens one dialog, which `dialog` remembers so that
 * later presses can show it again.
 */
#include "online/question/question_manager.h"

#include "battle/clock/stage_state_manager.h"
#include "battle/dungeon/dungeon_manager.h"
#include "battle/stage/stage_side_bar.h"
#include "foundation/master/string_master.h"
#include "foundation/net/define.h"
#include "foundation/save/global_save_data_manager.h"
#include "online/covered_requests.h"
#include "online/question/question_menu_dialog.h"

namespace {

using Entries = std::vector<QuestionData>;

RequestFields AskerFields() {
    return {{"lang", StringMasterManager::GetLangName()}, {"userid", GlobalSaveDataManager::GetUserId()}};
}

// `category` and `writer` are places in the filter lists, with 0 for all. Both the plain list and
// the search send these fields, so a search keeps the filters.
RequestFields PageFields(int page, int category, int writer) {
    return {{"page", page},
            {"lang", StringMasterManager::GetLangName()},
            {"category", category},
            {"writer", writer},
            {"userid", GlobalSaveDataManager::GetUserId()}};
}

// Takes the first list by value and appends to that copy. Names are not compared, so a field
// present in both would be sent twice.
RequestFields Joined(RequestFields fields, const RequestFields& more) {
    fields.insert(fields.end(), more.begin(), more.end());
    return fields;
}

} // namespace

void QuestionManager::Get(LIST_TYPE listType, int page, int category, int writer, ListCallback callback) {
    const std::string url =
        listType == LIST_TYPE::ALL ? Define::SERVER_QUESTION_GET_URL() : Define::SERVER_QUESTION_USER_GET_URL();
    covered::Fetch<Entries>(WithQuery(url, PageFields(page, category, writer)), std::move(callback));
}

void QuestionManager::Search(std::string_view word, int page, int category, int writer, ListCallback callback) {
    // The word travels in the form of a POST, whereas `Get` puts its fields in the query of the
    // address.
    NetworkHelper::Instance().Post<Entries>(Define::SERVER_QUESTION_SEARCH_URL(),
                                            Joined({{"word", word}}, PageFields(page, category, writer)),
                                            covered::Until<Entries>(std::move(callback)));
}

void QuestionManager::GetFilterData(std::function<void(const QuestionFilterData&)> callback) {
    // No cover here: the dialog can be used with its "all" choices until the names arrive.
    NetworkHelper::Instance().GetJson<QuestionFilterData>(
        WithQuery(Define::SERVER_QUESTION_GET_FILTER_URL(), AskerFields()), std::move(callback));
}

void QuestionManager::GetSupportRankingData(std::function<void(const QuestionSupportRankingPointData&)> callback) {
    covered::Fetch<QuestionSupportRankingPointData>(
        WithQuery(Define::SERVER_QUESTION_SUPPORT_GET_RANK_LIST_URL(), AskerFields()), std::move(callback));
}

void QuestionManager::Post(std::string_view body, std::function<void(bool)> callback) {
    // With the default empty callback the screen is not covered and the outcome is not reported.
    covered::Post(Define::SERVER_QUESTION_POST_URL(), Joined({{"body", body}}, AskerFields()), std::move(callback));
}

void QuestionManager::OnStart() {
    // Tested once, at the start. A change of language later on does not add or remove the button
    // until this runs again.
    if (!StringMasterManager::IsLangJa() || !DungeonManager::Instance().IsCurrentDungeonDefault()) return;
    StageSideBar::Instance()
        .AddButton("QUESTION", "Sprite/question/box", Text("UI_MENU_QUESTION_BOX"))
        .Active(true)
        .OnClick([this] {
            // Asked at each press, because whether the stage takes taps can change while the
            // button is there.
            if (StageStateManager::Instance().IsEnable(StageStateManager::TYPE::STAGE_UI_TAP))
                OnQuestionMenuButtonClick();
        });
}

void QuestionManager::OnQuestionMenuButtonClick() {
    // The handle is null before the first opening. A kept dialog only reloads its entries, while a
    // new one also fetches the filter names through `Init`.
    if (dialog) {
        dialog->BringToFront();
        dialog->Reload();
    } else {
        dialog = QuestionMenuDialog::CreateInstance();
        dialog->Init();
    }
    dialog->Show();
}
