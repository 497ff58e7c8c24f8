#pragma once

#include <functional>

#include "collection/deck/deck_set.h"
#include "engine/ui/widget.h"

class Label;

/// The row over a deck's frames. It names the current deck, steps and picks among the others, and has the menu that
/// renames, empties and copies. Journeys find "#deck_minus", "#deck_list", "#deck_plus" and "#deck_edit" on it.
class DeckBar final : public Widget {
public:
    /// What the owner of the decks does; each ends by refreshing its panel.
    struct Actions {
        std::function<void(int deckId)> changeDeck;
        std::function<void()> unequipAll;
    };

    DeckBar(DeckSet decks, Actions actions);

    void UpdateDeckTitleText();

private:
    void OnDeckPlusButtonClick();
    void OnDeckMinusButtonClick();
    Routine OnDeckNoChangeButtonClick();
    Routine OnDeckEditButtonClick();
    void OnDeckNameChangeButtonClick();
    Routine ExecDeckCopy();

    DeckSet decks;
    Actions actions;
    Handle<Label> deckText;
    Handle<Label> deckNoText;
};
