/*
 * Keeps typed text as code points with a caret index into them, and turns keyboard events into
 * edits of a scrolled field. `OnKeyboard` edits through `Insert` or `Press`; `Refresh` then asks
 * for a new arrangement, in which `ArrangeContent` rebuilds `lines` and `scrolled` for drawing and
 * for finding the caret under a tap. What an input method is still composing stays apart in
 * `composition` and is shown at the caret. The caret must stay between 0 and the length of
 * `characters`, since the edits index by it.
 */
#include "engine/ui/text_input.h"

#include <algorithm>
#include <cmath>

#include "engine/core/utf8.h"
#include "engine/input/input.h"
#include "engine/render/painter.h"
#include "engine/scene/time.h"
#include "engine/ui/theme.h"
#include "engine/ui/ui_system.h"

namespace {

constexpr float naturalWidth = 280;
constexpr float caretWidth = 2;
constexpr Seconds blinkPeriod = 1s;

int Utf16Units(char32_t character) {
    return character > 0xffff ? 2 : 1;
}

// Must follow the body style that `ArrangeContent` lays out with, as the field's height and the Up
// and Down keys count on it.
float LinePitch() {
    return theme.body.size * TextLayout::lineHeight * theme.body.lineSpacing;
}

} // namespace

TextInput::TextInput(std::string placeholder) : placeholder(std::move(placeholder)) {
    Background(theme.field).Taps();
}

TextInput& TextInput::SetText(std::string_view value) {
    // Setting the same text again leaves the caret and a composition under way alone.
    if (value == GetText()) return *this;
    characters.clear();
    composition.clear();
    caret = 0;
    Insert(value);
    Refresh();
    return *this;
}

std::string TextInput::GetText() const {
    return utf8::Encode(characters);
}

TextInput& TextInput::SetPlaceholder(std::string value) {
    placeholder = std::move(value);
    Refresh();
    return *this;
}

std::string TextInput::ShownText() const {
    // Joined in a copy, so `GetText` does not report what is still unconfirmed.
    const std::u32string shown = std::u32string(characters).insert(caret, composition);
    return shown.empty() ? placeholder : utf8::Encode(shown);
}

// Checked on insertion alone: text that is already longer stays as it is.
TextInput& TextInput::Limit(int length) {
    limit = length;
    return *this;
}

TextInput& TextInput::Filter(std::function<bool(char32_t)> accepts) {
    filter = std::move(accepts);
    return *this;
}

TextInput& TextInput::DigitsOnly() {
    return Filter([](char32_t character) { return character >= U'0' && character <= U'9'; });
}

TextInput& TextInput::Lines(int count) {
    lineCount = std::max(count, 1);
    InvalidateLayout();
    return *this;
}

TextInput& TextInput::OnChange(Action action) {
    changed = std::move(action);
    return *this;
}

TextInput& TextInput::OnEnd(Action action) {
    ended = std::move(action);
    return *this;
}

void TextInput::BeginEditing() {
    UiSystem::Instance().SetFocus(this);
    Refresh();
}

void TextInput::EndEditing() {
    if (IsEditing()) UiSystem::Instance().SetFocus(nullptr);
}

bool TextInput::IsEditing() const {
    return UiSystem::Instance().Focused() == this;
}

void TextInput::OnClicked() {
    if (composition.empty()) {
        // `lines` may hold the placeholder, whose positions run past the empty text, hence the
        // bound. During a composition the caret stays put, as it marks where the composition goes
        // in.
        caret = std::min(characters.size(), static_cast<std::size_t>(lines.CaretAt(pressedAt - TextOrigin())));
    }
    BeginEditing();
}

void TextInput::OnFocusLost() {
    // What the input method has not confirmed yet is kept, since the player sees it in the field.
    if (!composition.empty()) OnKeyboard(InputEvent::Typed(utf8::Encode(composition)));
    Refresh();
    // `changed` may have destroyed the field just above. The copy keeps the action alive if it
    // replaces itself.
    if (const Action action = ended; action && !IsDestroyed()) action(GetText());
}

void TextInput::OnKeyboard(const InputEvent& event) {
    const std::u32string earlier = characters;
    if (event.kind == InputEvent::Kind::Composing) {
        composition = utf8::Decode(event.text);
    } else if (event.kind == InputEvent::Kind::Typed) {
        composition.clear();
        Insert(event.text);
    } else if (event.kind == InputEvent::Kind::KeyDown && composition.empty()) { // else the keys are the input method's
        if (event.key == Key::Enter && lineCount == 1) return EndEditing();
        Press(event.key);
    }
    Refresh();
    // Comparing the texts keeps caret moves, compositions and refused characters from calling
    // back.
    if (const Action action = changed; action && characters != earlier) action(GetText());
}

void TextInput::Insert(std::string_view typed) {
    int length = utf8::Utf16Length(GetText());
    for (const char32_t character : utf8::Decode(typed)) {
        const bool isText = character == U'\n' ? lineCount > 1 : !utf8::IsControl(character);
        if (!isText || (filter && !filter(character))) continue;
        length += Utf16Units(character);
        // Stops at the first character that does not fit, so a shorter one after it is not
        // squeezed in: with a limit of 5 and "abcd" there, an emoji makes 6 and ends the
        // insertion.
        if (limit > 0 && length > limit) break;
        characters.insert(caret++, 1, character);
    }
}

void TextInput::Press(Key key) {
    const auto caretOnLine = [this](float linesUp) {
        // Earlier keys of the same frame may have changed the text since `lines` was built.
        ForceLayout();
        const Vec2 point = lines.Caret(ShownCaret()).Center() + Vec2(0, linesUp * LinePitch());
        return std::min(characters.size(), static_cast<std::size_t>(lines.CaretAt(point)));
    };
    switch (key) {
    case Key::Enter: Insert("\n"); break;
    case Key::Backspace:
        if (caret > 0) characters.erase(--caret, 1);
        break;
    case Key::Delete: characters.erase(caret, 1); break;
    case Key::Left: caret -= caret > 0; break;
    case Key::Right: caret += caret < characters.size(); break;
    case Key::Up: caret = caretOnLine(1); break;
    case Key::Down: caret = caretOnLine(-1); break;
    case Key::Home: caret = 0; break;
    case Key::End: caret = characters.size(); break;
    case Key::Back: break;
    }
}

void TextInput::Refresh() {
    // Restarting the blink shows the caret right after an edit. The field's size does not depend
    // on its text, so arranging anew is enough.
    blinkStart = Time::Real();
    InvalidateArrangement();
}

Vec2 TextInput::MeasureContent(float) {
    return {naturalWidth, std::ceil(LinePitch() * static_cast<float>(lineCount))};
}

void TextInput::ArrangeContent(const Rect& room) {
    TextStyle style = theme.body;
    style.markup = false;
    style.minSize = 0;
    style.wrap = lineCount > 1;
    style.verticalAlign = lineCount > 1 ? VerticalAlign::Top : VerticalAlign::Middle;
    if (characters.empty() && composition.empty()) style.color = theme.inkMuted.WithAlpha(0.6f);
    lines = TextLayout(ShownText(), style, room.Size());

    if (!IsEditing()) {
        scrolled = {0, 0};
        return;
    }
    // As little scrolling as keeps the caret in sight and leaves no blank after the text.
    const Rect at = lines.Caret(ShownCaret());
    // Text 300 wide in a room 200 wide hides 102, counting the caret's width. A caret at x 300
    // scrolls to 102; moved back to x 50, it pulls the scroll down to 50.
    const Vec2 hidden = glm::max(Vec2(0), lines.Size() + Vec2(caretWidth, 0) - room.Size());
    scrolled = glm::max(scrolled, Vec2(at.max.x + caretWidth, -at.min.y) - room.Size());
    // Comes second so that the start of the caret wins where the room is too small for it;
    // `hidden` takes back scroll left over from deleted text.
    scrolled = glm::min(glm::min(scrolled, Vec2(at.min.x, -at.max.y)), hidden);
    scrolled = glm::max(scrolled, Vec2(0));
    Input::Instance().textEntryArea = CanvasBounds();
}

Vec2 TextInput::TextOrigin() const {
    const Rect room = ContentRect();
    // Y points up, so scrolling down raises the top of the text.
    return {room.min.x - scrolled.x, room.max.y + scrolled.y};
}

void TextInput::Draw(Painter& painter) {
    Widget::Draw(painter);
    painter.SetClip(Edges::Of(-caretWidth, -caretWidth).Shrink(ContentRect()));
    const Vec2 origin = TextOrigin();
    painter.DrawText(lines, origin);
    if (!IsEditing()) return;

    for (int index = static_cast<int>(caret); index < std::min(ShownCaret(), lines.CharacterCount()); ++index) {
        const Vec2 start = origin + lines.Caret(index).min;
        const float advance = lines.Glyphs()[static_cast<std::size_t>(index)].advance;
        painter.FillRect({start, start + Vec2(advance, caretWidth)}, theme.gold);
    }
    // Lit for the first half of each period: 2.3 s after an edit it shows, at 2.7 s it does not.
    if (std::fmod((Time::Real() - blinkStart) / blinkPeriod, 1) < 0.5) {
        const Rect at = lines.Caret(ShownCaret());
        painter.FillRect({origin + at.min, origin + at.max + Vec2(caretWidth, 0)}, theme.gold);
    }
}

TextInput& ui::TextInput(std::string placeholder) {
    return Make<::TextInput>(std::move(placeholder));
}
