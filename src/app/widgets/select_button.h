#pragma once

#include <functional>
#include <string>

#include "app/widgets/marks.h"
#include "engine/tween/tween.h"

/// The portrait of a servant, an artifact or a magus in its frame, with its stars and a line of text below. Five of
/// them fit across a panel. It does not grey when it cannot be pressed.
class SelectButton : public Chainable<SelectButton, Button> {
public:
    static constexpr int none = -1;
    static constexpr float usualSide = 104;

    explicit SelectButton(float side = usualSide);

    /// The animation plays only when one thing takes the place of another; 0 stands for an empty slot.
    void SetId(int newId, bool playChangeAnimation = false);
    void PlayChangeAnimation();

    void SetText(std::string value);
    void SetImage(Sprite sprite);
    void SetFrameImage(Sprite sprite);
    void SetBgImage(Sprite sprite);
    /// At least one star.
    void SetRarity(int count);
    /// Shows a vacant slot.
    void SetEmpty();
    void HideAll();

    void StartShake();
    void StopShake();

    int id = none;
    int _imageId = none;
    int frameId = 0;
    /// Mirrors the next image.
    bool isFlip = false;
    std::function<void(SelectButton&)> clickCallback;

    /// The square, for a subclass to pin its own marks `At`.
    Handle<Widget> portrait;
    Handle<Image> image;
    Handle<Image> bgImage;
    Handle<Image> frameImage;
    Handle<StarRow> rarityNode;
    Handle<Label> text;
    /// These two are inactive at first.
    Handle<Image> lvUpMarkObj;
    Handle<Image> costImage;

private:
    void Activate() override;
    void OnDisable() override;

    Tween utScale;
    Tween utRotation;
};
