#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/widget.h"

class Button;
class Label;
struct TitleCommand;

// The three small things that a story's tags put on the screen.

/// A choice, whose buttons answer once they have titles. Journeys find "#choice_1" and so on.
class StorySelectPanel final : public Widget {
public:
    /// A press reports the label of its button, which is empty when it has none, and removes the panel.
    StorySelectPanel(int buttonCount, std::function<void(const std::string& label)> onChosen);

    void ClearButtonTitle();
    void SetButtonTitleList(const std::vector<std::string>& titles);
    void SetJumpLabelList(std::vector<std::string> labels) { jumpLabelList = std::move(labels); }
    void OnButtonClick(std::size_t index);

private:
    void OnCreate() override;

    std::vector<Handle<Button>> buttonList;
    std::vector<std::string> jumpLabelList;
    std::function<void(const std::string&)> onChosen;
};

/// The card that names a chapter, over the whole screen.
class StoryTitleCanvas final : public Widget {
public:
    StoryTitleCanvas();

    void Show(const TitleCommand& command);
    /// Fades it out, and removes it.
    Routine Hide(Seconds duration);

private:
    Handle<Widget> emblem;
    Handle<Widget> rule;
    Handle<Label> chapterName;
    Handle<Label> storyName;
};

/// A gauge with five decimals, which runs to each new number and then flickers just above it.
class StoryMemoryObj final : public Widget {
public:
    StoryMemoryObj();

    void SetNum(float number);
    /// Sounds the alarm when the number is higher.
    void UpdateNum(float number, float seconds);
    void DestroyObj() { Destroy(); }

private:
    void Update() override;
    void UpdateText(float number);

    Handle<Label> memoryText;
    float from = 0;
    float to = 0;
    float value = 0;
    bool isEnd = true;
    float duration = 1;
    float timer = 0;
};
