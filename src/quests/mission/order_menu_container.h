#pragma once

#include <functional>
#include <string>

#include "engine/ui/widget.h"
#include "quests/mission/order_status.h"

class Box;

/// What one row of orders says. Texts are final.
struct OrderView {
    /// Journeys find the row as "#order_<id>", and its button as "#claim".
    int id = 0;
    std::string title;
    int count = 0;
    int goal = 0;
    ORDER_STATUS status = ORDER_STATUS::ACTIVE;
    /// A bundle, or 0 when `note` tells of the reward.
    int rewardId = 0;
    /// Small print below the bar.
    std::string note;
    bool showsBar = true;
    std::function<void()> claim;
};

/// The row of every kind of order: its reward, its task and progress, and the button that claims it.
class OrderMenuContainer final : public Widget {
public:
    explicit OrderMenuContainer(const OrderView& order);
};
