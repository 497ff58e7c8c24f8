#pragma once

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/text/text_layout.h"
#include "engine/ui/theme.h"
#include "engine/ui/widget.h"

/// A text as the player is to read it: translating is the caller's business. It shrinks to fit as far as its style
/// allows, and a single line then takes a second. What overflows all the same, or still holds a placeholder, is
/// reported as a miss.
class Label : public Chainable<Label, Widget> {
public:
    explicit Label(std::string text = {}, const TextStyle& style = theme.body);

    /// Costs nothing when the text is the same, so it may be called each frame.
    Label& SetText(std::string value);
    /// Sets the text, and shows the label only while it has one.
    Label& ShowText(std::string value);
    const std::string& GetText() const { return content; }
    /// Without markup.
    std::string ShownText() const;
    /// Whether it shows what a player or the server wrote, as they wrote it.
    bool IsPlain() const { return !textStyle.markup; }
    /// For a text that is to read the same in every language: one written in both on purpose, such as the way to the
    /// language setting, or a developers' report in the words that the team reads.
    Label& AnyLanguage() {
        anyLanguage = true;
        return *this;
    }
    bool IsForAnyLanguage() const { return anyLanguage; }
    /// Where each line is drawn, in its own coordinates: from the top of a kanji to the foot of a "g".
    virtual std::vector<Rect> InkLines() const;

    Label& SetStyle(const TextStyle& value);
    const TextStyle& GetStyle() const { return textStyle; }
    /// The colour of the letters; unlike `Tint`, it leaves outline and markup alone.
    Label& Ink(Color value);
    Label& FontSize(float size);
    Label& AlignText(TextAlign align, VerticalAlign vertical = VerticalAlign::Middle);
    Label& Centered() { return AlignText(TextAlign::Center); }
    Label& Wrap(bool value = true);
    Label& OneLine() { return Wrap(false); }
    /// For a name that may wrap: it breaks between words, and shrinks to keep to two lines.
    Label& KeepWords();
    /// For what a player wrote: tags are not obeyed, and what does not fit is cut short with "…".
    Label& Plain();

    /// Shows only so many characters, each where it will finally stand.
    void SetRevealed(int characters) { revealed = characters; }

    void Draw(Painter& painter) override;

protected:
    Vec2 MeasureContent(float widthLimit) override;
    void ArrangeContent(const Rect& room) override;
    /// Flaws are reported only of a label that shows, so one that was laid out while hidden is looked at again.
    void OnEnable() override { InvalidateArrangement(); }

private:
    friend class Button;

    template <class Change>
    Label& Restyle(Change change);
    /// A label of the ordinary ink follows the button that it is on.
    void SetButtonInk(Color value);

    std::string content;
    TextStyle textStyle;
    std::optional<Color> buttonInk;
    TextLayout lines;
    int revealed = std::numeric_limits<int>::max();
    bool anyLanguage = false;
};

namespace ui {

::Label& Label(std::string text, const TextStyle& style = theme.body);
::Label& Label(const TextStyle& style = theme.body);

} // namespace ui
