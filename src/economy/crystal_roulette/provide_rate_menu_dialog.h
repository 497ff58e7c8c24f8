#pragma once

#include <string>
#include <vector>

#include "app/dialogs/menu_dialog.h"

/// Lists prizes with their chances.
class ProvideRateMenuDialog final : public MenuDialog {
public:
    static ProvideRateMenuDialog& CreateInstance() { return Spawn<ProvideRateMenuDialog>(); }

    /// A line per text, with its percent to that many decimals.
    void Show(const std::vector<std::string>& textList, const std::vector<float>& perList, std::string descText,
              int perFixedPoint);
};
