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

/// What stands in for a list that has nothing in it: a small picture with a muted line beneath it. It grows, and the
/// two stand in the middle of whatever room it is given.
class EmptyNote final : public Chainable<EmptyNote, Box> {
public:
    explicit EmptyNote(std::string text = {});

    EmptyNote& SetText(std::string text);
    const std::string& GetText() const;

private:
    Handle<Label> label;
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
::EmptyNote& EmptyNote(std::string text = {});

} // namespace ui
