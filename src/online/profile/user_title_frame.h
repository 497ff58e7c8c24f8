#pragma once

#include <string>
#include <string_view>

#include "engine/ui/widget.h"

class Image;
class Label;

/// A title's name on the plate of its rarity. It is hidden while it has nothing to show.
class UserTitleFrame final : public Chainable<UserTitleFrame, Widget> {
public:
    UserTitleFrame();

    /// An id without a row, such as 0, hides it.
    UserTitleFrame& SetTitle(int titleId);
    /// The id as a server writes it; anything but a number counts as 0.
    UserTitleFrame& SetTitle(std::string_view titleId);
    /// A blank plate that says this.
    UserTitleFrame& SetEmpty(std::string text);

private:
    void ShowPlate(std::string_view plate, std::string text, Color ink);

    Handle<Image> frameImage;
    Handle<Label> titleText;
};
