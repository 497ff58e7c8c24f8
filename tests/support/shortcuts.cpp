#include "support/shortcuts.h"

#include "app/dialogs/help_dialog_button.h"
#include "engine/core/json.h"
#include "foundation/save/global_save_data_manager.h"
#include "foundation/save/save_wrapper.h"
#include "support/test_server.h"

void SkipFirstStart(TestServer& server) {
    if (GlobalSaveDataManager::HasUserId()) return;
    GlobalSaveDataManager::SetUserId(server.GetJson("user_generateId")["user_id"].AsInt());
    SaveWrapper::SetBool("INIT_FLAG", true);
}

void SilencePopUps(TestServer& server) {
    server.AnswerWith("news_get", "[]");
    server.AnswerWith("article_index", "[]");
    HelpDialogButton::SaveKey("lab");
}
