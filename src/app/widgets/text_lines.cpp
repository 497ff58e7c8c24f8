/*
 * Builds the small pieces of text that screens share, from table lines to the note for an empty
 * list. The functions return references, so a caller can go on styling a piece before placing it.
 * The two classes keep handles to their labels, which lets the words change later without
 * rebuilding the row or column.
 */
#include "app/widgets/text_lines.h"

HeadBodyTextContainer::HeadBodyTextContainer(std::string head, std::string body) : Chainable(Axis::Horizontal) {
    JustifyItems(Justify::SpaceBetween);
    With(headText = ui::Label(std::move(head)).Ink(theme.inkMuted),
         bodyText = ui::Label(std::move(body)).AlignText(TextAlign::Right));
}

HeadBodyTextContainer& ui::KeyValue(std::string key, std::string value) {
    return Make<HeadBodyTextContainer>(std::move(key), std::move(value));
}

Box& ui::Section(std::string heading) {
    return Row(Icon("Sprite/ui/sparkle", theme.iconTiny).Tint(theme.gold),
               Label(std::move(heading), theme.heading).Ink(theme.gold), Divider().Grow())
        .Gap(theme.gapSmall);
}

Label& ui::Message(std::string text) {
    return Label(std::move(text)).Centered();
}

Label& ui::Note(std::string text) {
    return Label(std::move(text), theme.caption).Centered();
}

EmptyNote::EmptyNote(std::string text) : Chainable(Axis::Vertical) {
    Centered().Gap(theme.gap).Padding(theme.gapLarge).Grow();
    With(ui::Image("Sprite/ui/empty"), label = ui::Message(std::move(text)).Ink(theme.inkMuted));
}

EmptyNote& EmptyNote::SetText(std::string text) {
    label->SetText(std::move(text));
    return *this;
}

const std::string& EmptyNote::GetText() const {
    return label->GetText();
}

EmptyNote& ui::EmptyNote(std::string text) {
    // The leading colons pick the class; inside this function the plain name would mean the
    // function itself.
    return Make<::EmptyNote>(std::move(text));
}
