#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "app/widgets/sheet_canvas.h"

class TextInput;

/// Asks for one line of text. Unlike a dialog, it leaves the battle running. Journeys find "#input", "#ok" and
/// "#cancel" on it.
class InputCanvas final : public SheetCanvas {
public:
    using Callback = std::function<void(const std::string& text)>;

    InputCanvas();

    InputCanvas& SetDescText(std::string text);
    InputCanvas& SetDefaultText(std::string_view text);
    InputCanvas& SetCharacterLimit(int limit);
    InputCanvas& SetTextLengthLimit(int limit) { return SetCharacterLimit(limit); }
    /// Cancelling reports the empty text.
    InputCanvas& SetEnterCallback(Callback callback);

    void OnButtonClick(std::string_view buttonName);
    bool Cancel();
    /// Closes it without reporting anything.
    void Hide() { Destroy(); }

private:
    void OnStart() override;

    Handle<Label> descText;
    Handle<TextInput> inputField;
    Callback enterCallback;
};
