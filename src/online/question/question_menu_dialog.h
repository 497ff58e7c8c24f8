#pragma once

#include <string>
#include <vector>

#include "app/dialogs/menu_dialog.h"

class Dropdown;
class PagedList;
struct QuestionData;
struct QuestionSupportRankingPointData;

/// The answered questions, page by page, with their filters, a search and the way to ask one. Closing only hides it.
class QuestionMenuDialog final : public MenuDialog {
public:
    QuestionMenuDialog();
    static QuestionMenuDialog& CreateInstance() { return Spawn<QuestionMenuDialog>(); }

    void Init();
    void Show() { MenuDialog::Show(); }
    /// From page 1, with the filters as they are and no search.
    void Reload() { StartOver(""); }
    bool Hide() override;

private:
    void InitDropDown();
    void StartOver(std::string word);
    void LoadData();
    void AddData(const std::vector<QuestionData>& entries);
    void ClearData();

    void OnReloadButtonClick() { Reload(); }
    static void OnHelpButtonClick();
    void OnSearchButtonClick();
    void OnScrollToTopButtonClick();
    void OnSupportRankingButtonClick();
    void OnBbsButtonClick();
    void OnPostButtonClick() { ShowPostDialog(""); }
    void ShowPostDialog(const std::string& defaultText);
    void ConfirmPost(const std::string& text);
    /// The drop-downs report only a choice that differs from the last.
    void OnCategoryDropDownChanged() { Reload(); }
    void OnWriterDropDownChanged() { Reload(); }

    Handle<Dropdown> categoryDropDown;
    Handle<Dropdown> writerDropDown;
    Handle<Label> searchNote;
    Handle<PagedList> entryArea;
    /// Empty for no search.
    std::string searchWord;
};

/// This month's standing of the four writers, by the support that they have received.
class QuestionSupportRankingMenuDialog final : public MenuDialog {
public:
    QuestionSupportRankingMenuDialog();
    static QuestionSupportRankingMenuDialog& CreateInstance() { return Spawn<QuestionSupportRankingMenuDialog>(); }

    void Show(const QuestionSupportRankingPointData& points);
};
