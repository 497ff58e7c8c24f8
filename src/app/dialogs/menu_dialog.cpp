/*
 * Runs the game's dialogs from building to closing. The setters fill in the title, body and
 * numbered buttons, Show reveals the dialog and holds the stage, and a tap passes through
 * OnButtonClick to the callback and then normally to Hide, which releases the stage. The close
 * button reports 0 and the others count from 1 in the order they were added. One counter, shared
 * with the covers, gives each dialog both its sorting order and the name under which it holds the
 * stage.
 */
#include "app/dialogs/menu_dialog.h"

#include <algorithm>
#include <utility>

#include "app/dialogs/dialog_queue.h"
#include "battle/clock/stage_pause.h"
#include "engine/animation/figure.h"
#include "engine/core/registry.h"
#include "engine/tween/tween.h"
#include "engine/ui/showcase.h"
#include "foundation/layers.h"

namespace {

constexpr int firstSortingOrder = 100;
constexpr float openingScale = 0.8f;
constexpr float loneButtonWidth = 260;
constexpr float shortestBody = 64;
constexpr Vec2 guideRoom{184, 190};
constexpr float guideZoom = 125;

/// The dialogs made so far in this run.
struct DialogCounter {
    int dialogCount = 0;
};

// Compares the translated texts, since titles arrive here already in the player's language.
bool OnlyDismisses(const std::string& title) {
    return title == Text("UI_BUTTON_CANCEL") || title == Text("UI_BUTTON_CLOSE") || title == Text("UI_BUTTON_NO");
}

Widget& Guide() {
    Showcase& stand = ui::Showcase(guideZoom).Size(guideRoom.x, guideRoom.y);
    // If the figure cannot be loaded, the stand stays empty and still takes up its room.
    if (Figure* guide = Figure::Load("Prefab/servant/servant_1")) stand.Show(*guide).GetAnimator().Play("pose_2");
    return stand;
}

} // namespace

MenuDialog::Answer::Answer(MenuDialog& asked) : dialog(asked) {
    // Captures a copy of the pointer and not this Answer, so the callback does not depend on where
    // the Answer itself lives.
    asked.Show([pressed = pressed](int number) { *pressed = number; });
}

MenuDialog::MenuDialog(SIZE size) : SheetCanvas({layers::dialog_ui, IncrementAndGetMaxSortingOrder()}) {
    // The base class has already raised the counter by now, so the name is unique to this dialog.
    // Two dialogs can then hold the stage at once, and closing one does not release the other's
    // hold.
    stageStateFlagNameLocal = "MENU_DIALOG" + std::to_string(Shared<DialogCounter>().dialogCount);
    closeButton->OnClick([this] { OnButtonClick(0); });
    sheet->Width(size == SIZE::NORMAL ? theme.dialogWidth : theme.sheetWidth).MaxHeight(theme.dialogMaxHeight);
    // The footer stays hidden until PlaceButton adds the first button.
    footerEnd = sheet->Add(buttonParentObj = ui::Grid(1).Centered().Active(false));

    bodyText = ui::Label().Active(false);
    if (size == SIZE::NORMAL) bodyText->Centered().MinHeight(shortestBody);
    if (size == SIZE::CHARA) {
        AddContent(ui::Row(Guide(), bodyText->Background(theme.inset).Grow().FillHeight()));
    } else {
        AddContent(bodyText);
    }
    // Hidden until SetBody gets some text, so a dialog with only a title and buttons has no empty
    // body.
    Scroller().SetActive(false);
}

MenuDialog& MenuDialog::CreateInstance(SIZE size) {
    // Any size other than LARGE and CHARA becomes NORMAL.
    return Spawn<MenuDialog>(size == SIZE::LARGE || size == SIZE::CHARA ? size : SIZE::NORMAL);
}

void MenuDialog::SimpleShow(std::string title, std::string body, SIZE size, std::function<void()> callback,
                            bool enableClose) {
    // The callback runs whichever button closes the dialog, and may be empty.
    CreateInstance(size).SetData(std::move(title), std::move(body), enableClose).Show([callback](int) {
        if (callback) callback();
    });
}

void MenuDialog::SimpleShow(std::string body, SIZE size, std::function<void()> callback) {
    SimpleShow("", std::move(body), size, std::move(callback));
}

void MenuDialog::SimpleShowInTurn(std::string title, std::string body, std::function<void()> callback) {
    CreateInstance().SetData(std::move(title), std::move(body), false).ShowInTurn([callback](int) {
        if (callback) callback();
    });
}

void MenuDialog::Confirm(std::string title, std::string body, std::function<void()> onOk) {
    CreateInstance().SetDataOkCancelDialog(std::move(title), std::move(body)).Show([onOk](int number) {
        // Any other answer is dropped without a word. onOk is called unchecked, so it must not be
        // empty.
        if (number == ok) onOk();
    });
}

MenuDialog& MenuDialog::SetData(std::string title, std::string body, const std::vector<std::string>& buttonTitleList,
                                bool isCanClose) {
    SetTitle(std::move(title));
    SetBody(std::move(body));
    SetClosable(isCanClose);
    // The last button that does more than dismiss gets the primary style. With Cancel and OK that
    // is OK, and with Close alone no button is raised.
    Button* affirmative = nullptr;
    for (const std::string& buttonTitle : buttonTitleList) {
        Button& button = AddButton(buttonTitle, theme.secondary);
        if (!OnlyDismisses(buttonTitle)) affirmative = &button;
    }
    if (affirmative) affirmative->SetStyle(theme.primary);
    return *this;
}

MenuDialog& MenuDialog::SetData(std::string title, std::string body, bool isCanClose) {
    return SetData(std::move(title), std::move(body), {Text("UI_BUTTON_OK")}, isCanClose);
}

MenuDialog& MenuDialog::SetData(std::string body) {
    return SetData("", std::move(body), false);
}

MenuDialog& MenuDialog::SetDataOkCancelDialog(std::string title, std::string body) {
    // The order sets the numbers: in a new dialog Cancel is 1 and OK is 2. Confirm depends on it.
    return SetData(std::move(title), std::move(body), {Text("UI_BUTTON_CANCEL"), Text("UI_BUTTON_OK")}, false);
}

MenuDialog& MenuDialog::SetDataSingleButtonDialog(std::string title, std::string body, std::string buttonTitle) {
    return SetData(std::move(title), std::move(body), {std::move(buttonTitle)}, false);
}

void MenuDialog::SetBody(std::string body) {
    // An empty body leaves the scroller as it was, so it does not hide one that already shows.
    if (!body.empty()) Scroller().SetActive(true);
    bodyText->ShowText(std::move(body));
}

void MenuDialog::UseFullHeight() {
    sheet->Height(theme.dialogMaxHeight);
}

Button& MenuDialog::AddButton(std::string title, const ButtonStyle& style) {
    // Recorded before the button is counted, hence the 1 added: the first title is stored with 1,
    // the number that NumberButton then gives its button.
    _buttonTitles.emplace_back(TotalButtonCount() + 1, title);
    return AddButton(ui::Button(std::move(title), style));
}

Button& MenuDialog::AddCancelButton() {
    return AddButton(Text("UI_BUTTON_CANCEL"), theme.secondary);
}

// The number is fixed when the button is added, and serves both as its name and as the answer it
// reports.
Button& MenuDialog::NumberButton(Button& button) {
    buttonObjList.emplace_back(button);
    const int number = TotalButtonCount();
    return button.Named(std::to_string(number)).OnClick([this, number] { OnButtonClick(number); });
}

void MenuDialog::PlaceButton(Button& button) {
    buttonParentObj->Active(true).Add(NumberButton(button));
    const std::vector<Node*> row = buttonParentObj->Children();
    // Exactly two buttons stand side by side, while one, or three and more, form a single column.
    buttonParentObj->Columns(row.size() == 2 ? 2 : 1);
    // Worked out again at each addition: the first button is centred and at least 260 wide while
    // alone, and the second one's arrival sets it back to stretching with no minimum.
    const bool isAlone = row.size() == 1;
    static_cast<Button*>(row.front())
        ->AlignX(isAlone ? Align::Center : Align::Stretch)
        .MinWidth(isAlone ? loneButtonWidth : 0);
}

void MenuDialog::Show(Callback callback) {
    SetActive(true);
    PopIn(openingScale);
    buttonClickCallback = std::move(callback);
    // Held under the dialog's own name, which both ways of hiding use to release it.
    StopStageState(stageStateFlagNameLocal);
}

void MenuDialog::ShowInTurn(Callback callback) {
    DialogQueue::Instance().Add(*this, std::move(callback));
}

void MenuDialog::OpenInTurn(std::function<void()> open) {
    DialogQueue::Instance().Add(*this, std::move(open));
}

void MenuDialog::OnButtonClick(int buttonNo) {
    // Taken out first, as the callback may show the dialog again with another.
    if (const Callback callback = std::exchange(buttonClickCallback, nullptr)) callback(buttonNo);
    // With isAutoHide off the dialog stays up after a tap, with its callback used up, and has to
    // be hidden by other code.
    if (isAutoHide) Hide();
}

bool MenuDialog::Hide() {
    DestroyAndResumeStageState();
    return true;
}

// Keeps the dialog for another Show, but lets the stage go on meanwhile.
void MenuDialog::HideWithoutDestroy() {
    SetActive(false);
    ResumeStageState(stageStateFlagNameLocal);
}

void MenuDialog::DestroyAndResumeStageState() {
    Destroy();
    ResumeStageState(stageStateFlagNameLocal);
}

// Applies only when the sole way out is one button. It reports 0, as the close button does, and
// not that button's 1. Returns false if it left the dialog alone.
bool MenuDialog::HideIfSingleButtonDialog() {
    if (closeButton->IsActive() || TotalButtonCount() != 1) return false;
    OnButtonClick(0);
    return true;
}

bool MenuDialog::HideIfCancelButtonExist() {
    const std::string cancelTitle = Text("UI_BUTTON_CANCEL");
    // Looks through the titles that AddButton recorded, so the answer is the number the cancel
    // button would report itself: 1 in an OK and Cancel dialog.
    const auto found = std::ranges::find(_buttonTitles, cancelTitle, &std::pair<int, std::string>::second);
    if (cancelTitle.empty() || found == _buttonTitles.end()) return false;
    OnButtonClick(found->first);
    return true;
}

bool MenuDialog::HideByCloseButton() {
    if (!closeButton->IsActive()) return false;
    OnButtonClick(0);
    return true;
}

void MenuDialog::StopStageState(const std::string& reason) {
    StagePause::Hold(reason, StagePause::modal);
}

void MenuDialog::ResumeStageState(const std::string& reason) {
    StagePause::Release(reason);
}

// Counts up and never back down, so whatever was made last lies on top. The first call gives 101.
int MenuDialog::IncrementAndGetMaxSortingOrder() {
    return ++Shared<DialogCounter>().dialogCount + firstSortingOrder;
}
