#pragma once

#include "app/dialogs/menu_dialog.h"

/// A dialog with a picture over its body.
class ImageMenuDialog final : public MenuDialog {
public:
    ImageMenuDialog() { AddHeader(image = ui::Image().AlignX(Align::Center)); }
    static ImageMenuDialog& CreateInstance() { return Spawn<ImageMenuDialog>(); }

    /// At its natural size, or as large as fits.
    ImageMenuDialog& SetImage(Sprite sprite) {
        image->SetSprite(std::move(sprite)).MaxHeight(theme.dialogMaxHeight / 2);
        return *this;
    }

private:
    Handle<Image> image;
};
