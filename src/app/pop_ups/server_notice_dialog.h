#pragma once

#include "app/pop_ups/pop_up_dialog.h"
#include "app/pop_ups/server_notice_data.h"

/// A notice from the operator, as a question whose yes opens its link. It counts as shown once it is closed.
class ServerNoticeDialog final : public PopUpDialog {
public:
    ServerNoticeDialog(ServerNoticeData notice, Callback onClose);

    void OnButtonClick(std::string_view buttonName) override;
    bool Hide() override;

private:
    ServerNoticeData notice;
};
