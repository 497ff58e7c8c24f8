#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/scene/singleton_component.h"

class MenuDialog;

/// The one place that hears the back key. Each press goes to the current scene's chain, which closes the topmost thing
/// that is open; when there is none, the player is asked whether to quit.
class BackKeyListener final : public SingletonComponent<BackKeyListener, Lifetime::Run> {
public:
    /// True when it has dealt with the press.
    using Chain = std::function<bool()>;

    /// A scene without a chain offers to quit at once.
    void SetChain(std::string sceneName, Chain chain) { chains[std::move(sceneName)] = std::move(chain); }

private:
    void Update() override;
    void OfferToQuit();

    std::map<std::string, Chain> chains;
    Handle<MenuDialog> quitDialog;
};
