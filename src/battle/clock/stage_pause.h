#pragma once

#include <string>

/// Stops the stage under a named reason, and lets it go again:
///
///     StagePause::Hold("SHOP_MENU", StagePause::modal);
///     StagePause::Release("SHOP_MENU");
///
/// Every hold stops taps on the playfield and on the battle screen's buttons; its scope says what else.
class StagePause final {
public:
    struct Scope {
        bool clock;
        bool globalMenu;
        bool ballPops;
    };

    /// A panel that leaves the menu bar in use.
    static constexpr Scope panel{.clock = true, .globalMenu = false, .ballPops = false};
    /// A dialog, or a panel that covers everything.
    static constexpr Scope modal{.clock = true, .globalMenu = true, .ballPops = false};
    /// An animation or an overlay of the battle itself.
    static constexpr Scope animation{.clock = true, .globalMenu = false, .ballPops = true};
    /// These two let the battle go on.
    static constexpr Scope stageTaps{.clock = false, .globalMenu = false, .ballPops = false};
    static constexpr Scope allTaps{.clock = false, .globalMenu = true, .ballPops = false};

    StagePause() = delete;

    static void Hold(const std::string& reason, Scope scope);
    /// Lifts the reason wherever it is held, even if it was given to the clock or an input kind directly.
    static void Release(const std::string& reason);
};
