#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/dev_menu.h"

/// The base of the game's developer menus. They lie over everything, so they step aside while a dialog is open.
class DebugMenu : public DevMenu {
protected:
    virtual void DrawMenu() = 0;

    /// A row of "<<", a caption and `next`, whose arrows move the choice. True when the caption is clicked.
    template <class T>
    bool Chooser(const std::vector<T>& choices, T& chosen, const std::string& caption, float width,
                 const char* next = " >>") {
        if (Pressed("<<", arrowWidth)) chosen = Neighbour(choices, chosen, -1);
        SameLine();
        const bool isPicked = Pressed(caption, width - 2 * (arrowWidth + gap));
        SameLine();
        if (Pressed(next, arrowWidth)) chosen = Neighbour(choices, chosen, 1);
        return isPicked;
    }

    /// The next (1) or the previous (-1) choice, wrapping around. A stranger's are the first and the last.
    template <class T>
    static T Neighbour(const std::vector<T>& choices, const T& chosen, int step) {
        if (choices.empty()) return chosen;
        const auto place = std::ranges::find(choices, chosen);
        if (place == choices.end()) return step > 0 ? choices.front() : choices.back();
        return choices[(place - choices.begin() + step + std::ssize(choices)) % std::ssize(choices)];
    }

    static constexpr float arrowWidth = 38;
    static constexpr float gap = 4;

private:
    void OnGui() final;
};

/// Marks a node that exists only for debugging.
class NotDebugDestroyObj final : public Component {
    void OnStart() override;
};

// Each scene's assembly ends with one of these, which makes nothing unless the game runs with `--debug`, or for the
// translators' shortcut with `--debug-translate`.

void AddStageDebugMenu();
void AddTitleDebugMenus();
void AddStoryDebugMenu();
void AddStoryMakerDebugMenu();
