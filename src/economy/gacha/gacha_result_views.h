#pragma once

#include "app/widgets/select_button.h"
#include "economy/gacha/gacha_draw.h"
#include "engine/routines/routine.h"

/// One pull in the result screen's grid: a sealed crystal, until it is revealed.
class GachaResultIcon final : public SelectButton {
public:
    explicit GachaResultIcon(const GachaResultData& result);

    /// How far the marks on the portrait's top edge (a duplicate's count, "NEW") rise above the icon. The grid leaves
    /// that much between its lines, so that a mark covers no name of the line above.
    static constexpr float markRise = 14;

    /// The fanfare of a level's guarantee, which breaks the stamp on the seal.
    Routine PlayGuarantee();
    void Reveal();

private:
    GachaResultData result;
    Handle<Widget> seal;
    Handle<Widget> guaranteeStampObj;
};

/// Shows one pull large, in the light of its rarity.
class GachaSpotlight final : public Widget {
public:
    GachaSpotlight();

    void Show(const GachaResultData& result);
    /// Plays one of `content/effects/` behind the picture.
    void PlayEffect(std::string_view effectName, float zoom = 1);

private:
    Handle<Image> rays;
    Handle<Image> glow;
    Handle<Node> backlight;
    Handle<Widget> subject;
};
