#pragma once

#include <functional>
#include <string>

#include "app/dialogs/menu_dialog.h"

/// Asks for the transfer code that another device issued: its user id and password. It shows as soon as it is made.
class DeviceChangeInput final : public MenuDialog {
public:
    using Action = std::function<void(const std::string& userId, const std::string& password)>;

    DeviceChangeInput();

    /// Hears OK with both texts. Cancelling calls nothing.
    Action OnInputFinished;
};
