#pragma once

#include <string>
#include <vector>

#include "app/dialogs/menu_dialog.h"

/// A guide in pages, each a picture over a text. Journeys find "#previous" and "#next" on it.
class MultiGuideDialog final : public MenuDialog {
public:
    MultiGuideDialog();

    /// A picture of content/art/special_dialog and a text key for each page.
    void Show(std::string title, std::vector<std::string> imagePaths, std::vector<std::string> descriptionKeys);
    void OnNext() { TurnTo(_currentIndex + 1); }
    void OnPrevious() { TurnTo(_currentIndex - 1); }

private:
    void TurnTo(int page);

    Handle<Image> _titleImage;
    Handle<Widget> _description;
    Handle<Box> _footer;
    Handle<Box> _indicatorContainer;
    /// A dot for each page.
    std::vector<Handle<Widget>> _indicators;
    Handle<Button> _previous;
    Handle<Button> _next;
    std::vector<std::string> _imagePaths;
    int _currentIndex = 0;
};
