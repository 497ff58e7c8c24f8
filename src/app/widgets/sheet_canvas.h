#pragma once

#include <functional>
#include <string>

#include "engine/ui/ui.h"

/// Whatever the back key can close.
class IDialogClose {
public:
    /// True when it closed.
    virtual bool Hide() = 0;

protected:
    ~IDialogClose() = default;
};

/// What dialogs and panels have in common: a framed sheet on a cover, with a title plate and a close button on its top
/// edge. From top to bottom it holds its headers, its content and its footers. The content scrolls when the sheet
/// cannot grow any further; a list that does its own scrolling goes in as a header.
class SheetCanvas : public Canvas {
public:
    /// An empty title hides the plate.
    void SetTitle(std::string title);

    template <class... Children>
    void AddHeader(Children&&... children) {
        (Insert(sheet->Add(children), *scrollRect), ...);
    }
    template <class... Children>
    void AddContent(Children&&... children) {
        Content().With(children...);
    }
    template <class... Children>
    void AddFooter(Children&&... children) {
        (Insert(sheet->Add(children), *footerEnd), ...);
    }

    /// The column that scrolls.
    Box& Content() { return Scroller().Content(); }
    ScrollView& Scroller() { return scrollRect->Active(true); }
    /// 1 is the top and 0 the bottom.
    void SetScrollPos(float value) { scrollRect->SetScroll(value); }

    /// Puts a "?" on the top left corner. Journeys find it as "#help".
    Button& AddHelpButton(std::function<void()> action = {});
    /// Draws it above every dialog made so far.
    void BringToFront();

protected:
    explicit SheetCanvas(Sorting drawnAt);

    /// Swells the sheet from that scale to its full size.
    void PopIn(float fromScale);

    Handle<Cover> cover;
    Handle<Box> sheet;
    Handle<Label> titleText;
    /// Inactive at first. Journeys find it as "#close".
    Handle<Button> closeButton;
    /// The child of the sheet that footers go before.
    Handle<Widget> footerEnd;

private:
    void Insert(Node& child, Node& before);

    Handle<ScrollView> scrollRect;
};
