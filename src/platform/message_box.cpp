/*
 * Shows a dialog over the game and hands the player's choice to a callback. Show records the
 * request whether or not a box appears, and the buttons, the back key and the unavailable case all
 * end in the same callback.
 */
#include "platform/message_box.h"

#include "engine/ui/ui.h"
#include "platform/system_screen.h"

namespace platform {
namespace {

class MessageBoxScreen final : public SystemScreen {
public:
    MessageBoxScreen(const MessageBox::Request& request, std::function<void(bool)> answer) : answer(answer) {
        Box& panel = AddPanel();
        if (!request.title.empty()) panel.Add(ui::Label(request.title, theme.heading).Wrap().Centered());
        if (!request.message.empty()) panel.Add(ui::Label(request.message).Centered());
        Box& buttons = panel.Add(ui::Row().Equal());
        if (!request.cancelLabel.empty()) {
            buttons.Add(ClosingButton(request.cancelLabel, theme.secondary, [answer] { answer(false); }));
        }
        buttons.Add(ClosingButton(request.okLabel, theme.primary, [answer] { answer(true); }));
    }

private:
    void OnBack() override {
        Destroy();
        answer(false);
    }

    std::function<void(bool)> answer;
};

} // namespace

void MessageBox::Show(Request request, std::function<void(bool)> answer) {
    // The buttons and OnBack call the answer unchecked, and calling an empty std::function throws.
    if (!answer) answer = [](bool) {};
    if (available) {
        Spawn<MessageBoxScreen>(request, answer);
    } else {
        // Deferred, so that the caller is not called back from inside Show.
        AfterRealTime(0s, [answer] { answer(false); });
    }
    // The move comes last because the screen is built from the request.
    requests.push_back(std::move(request));
}

} // namespace platform
