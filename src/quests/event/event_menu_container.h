#pragma once

#include <vector>

#include "engine/ui/widget.h"

struct EventMaster;
struct UserEventOrderData;

/// One event on the mission panel: its poster, and below that its own of the given orders.
class EventMenuContainer final : public Widget {
public:
    EventMenuContainer(const EventMaster& event, const std::vector<UserEventOrderData>& orders);
};
