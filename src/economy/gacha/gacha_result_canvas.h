#pragma once

#include <functional>

#include "economy/gacha/gacha_draw.h"
#include "engine/routines/routine.h"
#include "engine/ui/canvas.h"

class GachaResultIcon;
class GachaSpotlight;

/// Reveals what a draw gave, one pull after another: each in the grid, and large above it. It can be left only once
/// all are revealed.
class GachaResultCanvas final : public Canvas {
public:
    GachaResultCanvas();

    void Show(const GachaMaster& gacha, GachaResults results, std::function<void()> closeCallback, bool skipAnimation);

    /// The new servants and artifacts by name, and the god balls that the duplicates paid.
    static std::string SummaryText(const GachaResults& results);

private:
    Widget& Icons();
    Widget& Buttons(bool isPreview);
    Routine ExecAnimaiton(bool skip);
    void Celebrate(const GachaResultData& result);
    void Flash(float strength);

    void Share();
    void ShowResultDialog();
    void ConfirmLeavingPreview();
    void ExecClose();

    GachaResults resultList;
    std::function<void()> closeCallback;
    std::vector<Handle<GachaResultIcon>> selectButtonList;
    Handle<GachaSpotlight> spotlight;
    Handle<Widget> base;
    Handle<Widget> buttonContainer;
    /// Also keeps taps off while the reveal lasts.
    Handle<Widget> tapCover;
};
