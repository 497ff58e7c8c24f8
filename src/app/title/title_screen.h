#pragma once

#include <functional>
#include <string>

#include "engine/ui/canvas.h"

/// How the title screen looks: the logo among swaying lanterns, the start button, and the account's tools below it.
class TitleScreen final : public Canvas {
public:
    struct Options {
        /// A first run offers to restore another device's save; later ones the tools for this one.
        bool firstLaunch = true;
        /// Some of the servants come out for a player who has come far.
        bool showsLevel1Objects = false;
        int userId = 0;
        /// Hears the name of the button that was pressed.
        std::function<void(const std::string&)> onButtonClick;
    };

    explicit TitleScreen(Options options);

private:
    void AddScenery();
    void AddLogo();
    void AddButtons();
    void OnStart() override;

    Options options;
    Handle<Widget> logo;
    Handle<Widget> start;
};
