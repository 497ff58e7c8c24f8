#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/save/save_wrapper.h"

/// An analytics event about the health of the save, with at most one parameter.
struct SaveEvent {
    std::string name;
    std::string parameter;
    std::string value;

    bool operator==(const SaveEvent&) const = default;
};

void SendSaveEvent(const SaveEvent& event);

/// What is reported when a key's value had to be discarded. Watched families of keys are counted together, except the
/// wallets; the loss of bought crystals also names the user.
std::vector<SaveEvent> BrokenDataEvents(std::string_view key, SaveWrapper::DataBrokenReason reason);
