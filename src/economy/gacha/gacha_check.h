#pragma once

#include <string>

struct GachaMaster;

/// The developers' check of a gacha's tables. Neither dialog opens outside the debug mode.
class GachaCheck {
public:
    /// Lists the gachas that are yet to be released, and those that are not sold for crystals.
    static void DebugGachaCheck();
    static void ShowGachaCheckResult(const GachaMaster& gacha);
    /// Its faults in red, whether it holds each special item, and every item's chance in an ordinary pull.
    static std::string GetGachaCheckReport(const GachaMaster& gacha);

protected:
    GachaCheck() = default;
};
