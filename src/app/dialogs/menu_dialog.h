#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/widgets/sheet_canvas.h"
#include "foundation/master/text.h"

/// The modal dialog: a title, a body and buttons numbered from 1, with a close button that reports 0. Its callback
/// hears one press, after which it closes. While it shows, the battle stands still.
///
///     MenuDialog::CreateInstance().SetDataOkCancelDialog(title, body).Show([](int pressed) { ... });
///
/// A dialog with more to it derives from this and fills itself in its constructor: see docs/screens.md.
class MenuDialog : public SheetCanvas, public IDialogClose {
public:
    /// `LARGE` is wider and sets its body flush left, for long reading. In `CHARA` the guide speaks the body.
    enum class SIZE { NORMAL, LARGE, CHARA };
    using Callback = std::function<void(int number)>;

    /// The numbers that `SetDataOkCancelDialog` reports.
    static constexpr int cancel = 1;
    static constexpr int ok = 2;

    /// For a routine to await: the number that was pressed, or 0 when the dialog went without a press.
    class Answer final {
    public:
        explicit Answer(MenuDialog& dialog);
        bool IsDone() const { return pressed->has_value() || !dialog; }
        int Result() const { return pressed->value_or(0); }

    private:
        Handle<MenuDialog> dialog;
        std::shared_ptr<std::optional<int>> pressed = std::make_shared<std::optional<int>>();
    };

    explicit MenuDialog(SIZE size = SIZE::NORMAL);
    static MenuDialog& CreateInstance(SIZE size = SIZE::NORMAL);

    /// A message with an OK button. Whichever way it is dismissed, the callback runs.
    static void SimpleShow(std::string title, std::string body, SIZE size = SIZE::NORMAL,
                           std::function<void()> callback = {}, bool enableClose = false);
    static void SimpleShow(std::string body, SIZE size = SIZE::NORMAL, std::function<void()> callback = {});
    /// The same message for news that arrives by itself, such as the result of an event that has ended: it waits its
    /// turn as `ShowInTurn` does.
    static void SimpleShowInTurn(std::string title, std::string body, std::function<void()> callback = {});
    /// A question with Cancel and OK, of which only OK has a consequence.
    static void Confirm(std::string title, std::string body, std::function<void()> onOk);

    /// The last button that does not merely dismiss the dialog is amber, and the others are grey.
    MenuDialog& SetData(std::string title, std::string body, const std::vector<std::string>& buttonTitleList,
                        bool isCanClose);
    /// These two have one OK button.
    MenuDialog& SetData(std::string title, std::string body, bool isCanClose);
    MenuDialog& SetData(std::string body);
    MenuDialog& SetDataOkCancelDialog(std::string title, std::string body);
    MenuDialog& SetDataSingleButtonDialog(std::string title, std::string body, std::string buttonTitle);

    /// The body comes before any other content.
    void SetBody(std::string body);
    Label& Body() { return *bodyText; }
    void SetClosable(bool isCanClose = true) { closeButton->SetActive(isCanClose); }
    /// Keeps the dialog at its greatest height, for content that arrives later or changes with a tab.
    void UseFullHeight();

    /// Gives the button the next number, which is also its name. Two stand side by side; more are stacked.
    Button& AddButton(std::string title, const ButtonStyle& style = theme.primary);
    template <std::derived_from<Button> Kind>
    Kind& AddButton(Kind& button) {
        PlaceButton(button);
        return button;
    }
    Button& AddCancelButton();
    Button& GetButton(int number) { return *buttonObjList.at(static_cast<std::size_t>(number - 1)); }
    int TotalButtonCount() const { return static_cast<int>(buttonObjList.size()); }

    void Show(Callback callback = {});
    /// For a dialog that opens by itself rather than at a tap: it shows once no other dialog does, after those that
    /// were waiting before it.
    void ShowInTurn(Callback callback = {});
    /// The same for a dialog whose own `Show` takes more: `dialog.OpenInTurn([&dialog] { dialog.Show(...); })`. The
    /// opening runs when the turn comes, and never once the dialog has gone.
    void OpenInTurn(std::function<void()> open);
    /// Shows it from a routine: `if (co_await dialog.Ask() == MenuDialog::ok)`.
    Answer Ask() { return Answer(*this); }
    void OnButtonClick(int buttonNo);
    /// Whether a press closes the dialog once the callback has run.
    bool isAutoHide = true;

    /// Closes it without reporting anything.
    bool Hide() override;
    /// It can be shown again.
    void HideWithoutDestroy();
    void DestroyAndResumeStageState();

    /// The back key's requests. Each presses a button if the dialog is of that kind, and says whether it did.
    virtual bool HideIfSingleButtonDialog();
    virtual bool HideIfCancelButtonExist();
    virtual bool HideByCloseButton();

    /// Holds or lifts a reason on the stage clock and on every kind of tap.
    static void StopStageState(const std::string& reason);
    static void ResumeStageState(const std::string& reason);
    /// An order in `layers::dialog_ui` above every dialog made so far.
    static int IncrementAndGetMaxSortingOrder();

protected:
    /// Makes a press of it report the next number, wherever the button lies.
    Button& NumberButton(Button& button);

    Handle<Label> bodyText;
    Callback buttonClickCallback;

private:
    void PlaceButton(Button& button);

    Handle<Grid> buttonParentObj;
    std::vector<Handle<Button>> buttonObjList;
    /// The title that each number was given, when it was given one.
    std::vector<std::pair<int, std::string>> _buttonTitles;
    std::string stageStateFlagNameLocal;
};
