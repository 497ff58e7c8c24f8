#include "app/back_key/back_key_listener.h"

#include "app/ads/video_loading_cover_canvas.h"
#include "app/back_key/back_key_lookups.h"
#include "engine/input/input.h"

void BackKeyListener::Update() {
    if (!Input::Instance().WasBackPressed()) return;
    if (quitDialog) {
        back_key::HideMenuDialog();
        return;
    }
    const World& world = World::Instance();
    if (world.FindByName(VideoLoadingCoverCanvas::nodeName)) return;

    const auto chain = chains.find(world.SceneName());
    if (chain == chains.end() || !chain->second()) OfferToQuit();
}

void BackKeyListener::OfferToQuit() {
    quitDialog = MenuDialog::CreateInstance().SetDataOkCancelDialog("", Text("UI_DIALOG_APPLICATION_QUIT"));
    quitDialog->Show([](int pressed) {
        // As when the window is closed, whatever has something left to write does so in its `OnQuit`.
        if (pressed == MenuDialog::ok) World::Instance().RequestQuit();
    });
}
