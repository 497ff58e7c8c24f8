#pragma once

#include <string>

#include "engine/ui/ui.h"

/// A line of a table: what it is about on the left, and its value on the right.
class HeadBodyTextContainer final : public Chainable<HeadBodyTextContainer, Box> {
public:
    explicit HeadBodyTextContainer(std::string head = {}, std::string body = {});

    void SetValue(std::string value) { bodyText->SetText(std::move(value)); }

    Handle<Label> headText;
    Handle<Label> bodyText;
};

namespace ui {

/// Several of them look best in an `Inset`.
HeadBodyTextContainer& KeyValue(std::string key, std::string value = {});
/// A heading with a rule beside it.
Box& Section(std::string heading);
/// A centred passage.
::Label& Message(std::string text = {});
/// The same in small, muted print.
::Label& Note(std::string text = {});
/// What stands in for a list that has nothing in it.
::Label& EmptyNote(std::string text);

} // namespace ui
