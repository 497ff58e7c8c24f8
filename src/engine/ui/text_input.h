#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/seconds.h"
#include "engine/text/text_layout.h"
#include "engine/ui/widget.h"

enum class Key;

/// A field that the player types in, by keyboard, input method or paste. A tap gives it the focus; Enter (on one line),
/// the back key or a press elsewhere ends the editing. Its text is always valid UTF-8 and is drawn plain.
class TextInput final : public Chainable<TextInput, Widget> {
public:
    using Action = std::function<void(const std::string&)>;

    /// The placeholder shows while the field is empty.
    explicit TextInput(std::string placeholder = {});

    /// Obeys the limit and the filter, and does not call back.
    TextInput& SetText(std::string_view value);
    std::string GetText() const;
    TextInput& SetPlaceholder(std::string value);
    /// The text, or the placeholder in its stead.
    std::string ShownText() const;

    /// In UTF-16 units, so an emoji counts twice; 0 for none.
    TextInput& Limit(int length);
    /// Drops the characters that it refuses.
    TextInput& Filter(std::function<bool(char32_t)> accepts);
    TextInput& DigitsOnly();
    /// So many lines tall. With more than one, the text wraps and Enter breaks the line.
    TextInput& Lines(int count);

    /// After each edit by the player.
    TextInput& OnChange(Action action);
    TextInput& OnEnd(Action action);

    void BeginEditing();
    void EndEditing();
    bool IsEditing() const;

    void Draw(Painter& painter) override;

private:
    Vec2 MeasureContent(float widthLimit) override;
    void ArrangeContent(const Rect& room) override;
    void OnPointerDown(Vec2 point) override { pressedAt = point; }
    void OnClicked() override;
    void OnKeyboard(const InputEvent& event) override;
    void OnFocusLost() override;

    void Insert(std::string_view typed);
    void Press(Key key);
    void Refresh();
    int ShownCaret() const { return static_cast<int>(caret + composition.size()); }
    Vec2 TextOrigin() const;

    std::u32string characters;
    std::u32string composition;
    std::size_t caret = 0;
    std::string placeholder;
    int limit = 0;
    int lineCount = 1;
    std::function<bool(char32_t)> filter;
    Action changed;
    Action ended;

    TextLayout lines;
    Vec2 scrolled{0, 0};
    Vec2 pressedAt{0, 0};
    Seconds blinkStart{};
};

namespace ui {

::TextInput& TextInput(std::string placeholder = {});

} // namespace ui
