#pragma once

#include <string>

#include "engine/ui/widget.h"

/// A picture that the server names. It takes no room until it has arrived, and none at all when the address is empty,
/// is not an http or https one, or gives no picture.
class WebImage final : public Widget {
public:
    WebImage(std::string url, float width);

private:
    void OnStart() override;

    std::string url;
    float width;
};
