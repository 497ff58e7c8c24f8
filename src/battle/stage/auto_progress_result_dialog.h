#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/ui/canvas.h"

class BigInt;
class Grid;
class Label;

/// Sums up stages that were cleared without the player: how far, against whom and for what. Nothing opens it at
/// present.
class AutoProgressResultDialog final : public Canvas {
public:
    AutoProgressResultDialog();

    void SetData(int startStage, int endStage, int normalKillNum, int bossKillNum, int metalKillNum, int goldKillNum,
                 std::string resultTextString);
    void SetRewardData(const BigInt& earnMoney, int earnRelic, const std::map<int, int>& materialEarnDict);
    /// Calls back once OK has faded the screen to black.
    void Show(std::function<void()> callback);

private:
    void Close();

    Handle<Widget> panel;
    Handle<Label> mainText;
    Handle<Grid> kills;
    Handle<Label> resultText;
    Handle<Grid> rewards;
    std::function<void()> closeCallback;
};
