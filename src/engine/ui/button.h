#pragma once

#include <string>
#include <string_view>

#include "engine/ui/box.h"
#include "engine/ui/theme.h"

class Image;
class Label;

/// A face that sinks under the finger, sounds, and greys when it is not interactable. On it lies a centred row: an
/// icon, a caption, or any content. Labels of the ordinary ink take the ink of the button.
class Button : public Chainable<Button, Widget> {
public:
    explicit Button(const ButtonStyle& style = theme.secondary);

    Button& SetText(std::string text);
    /// Made on first use.
    Label& Caption();
    /// Before the caption; a built-in picture.
    Button& SetIcon(std::string_view path);
    Image& Icon();
    Box& Content() { return *contentRow; }

    /// Changes the face and the ink, not the size.
    Button& SetStyle(const ButtonStyle& style);
    /// Shows the selected face, even while it is not interactable: that is how the current choice of several looks.
    Button& SetSelected(bool value);
    bool IsSelected() const { return selected; }
    /// Looks disabled but still takes taps, so that it can say what is lacking.
    Button& SetGreyed(bool value);
    bool IsGreyed() const { return greyed; }
    /// For a button whose action has a sound of its own.
    Button& Silent();
    /// Lower, for where room is short.
    Button& Compact() { return MinHeight(theme.compactHeight); }

    void Draw(Painter& painter) override;

protected:
    void ArrangeContent(const Rect& room) override;
    void OnStateChanged() override;
    void OnClicked() override;
    /// What a click does in a kit class derived from it, before any `OnClick` action.
    virtual void Activate() {}
    void LateUpdate() override;

private:
    bool LooksDisabled() const { return greyed || !IsInteractable(); }
    void RefreshLook();
    void SpreadInk(Node& node, Color ink);

    ButtonStyle buttonStyle;
    Handle<Box> contentRow;
    Handle<Label> captionLabel;
    Handle<Image> iconImage;
    float sunk = 0; // from 0 to 1
    bool selected = false;
    bool greyed = false;
    bool silent = false;
};

namespace ui {

::Button& Button(std::string text, const ButtonStyle& style = theme.secondary);
::Button& IconButton(std::string_view path, const ButtonStyle& style = theme.round);

/// A button around any content: a caption over a price, say.
template <class... Children>
::Button& Button(const ButtonStyle& style, Children&&... children) {
    ::Button& button = Make<::Button>(style);
    button.Content().With(children...);
    return button;
}

} // namespace ui
