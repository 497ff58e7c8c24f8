/*
 * Fills a menu dialog as it is constructed with a centred header picture, a title, a body and two
 * buttons, close coming first.
 */
#include "battle/prestige/prestage_tuto_menu_dialog.h"

#include "engine/ui/ui.h"
#include "foundation/assets/sprite_loader.h"
#include "foundation/master/text.h"

PrestageTutoMenuDialog::PrestageTutoMenuDialog() {
    AddHeader(ui::Image(SpriteLoader::LoadSpecialDialog("tuto_prestage")).AlignX(Align::Center));
    SetData(Text("UI_PRESTAGE_TUTO_TITLE"), Text("UI_PRESTAGE_TUTO_BODY"),
            {Text("UI_BUTTON_CLOSE"), Text("UI_PRESTAGE_TUTO_BUTTON")}, true);
}
