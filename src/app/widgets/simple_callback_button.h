#pragma once

#include <functional>

#include "app/widgets/marks.h"

/// A button that tells its callback which of many it is.
class SimpleCallbackButton : public Button {
public:
    explicit SimpleCallbackButton(const ButtonStyle& style = theme.tile) : Button(style) {}

    int id = 0;
    std::function<void(int id)> clickCallback;

private:
    void Activate() override {
        if (const auto callback = clickCallback) callback(id);
    }
};

/// The same with stars along its lower edge.
class ScrollItemIconButton final : public SimpleCallbackButton {
public:
    ScrollItemIconButton() { Add(rarityNode = ui::Stars(1).At(Anchor::Bottom)); }

    void SetRarity(int count) { rarityNode->SetCount(count); }

private:
    Handle<StarRow> rarityNode;
};
