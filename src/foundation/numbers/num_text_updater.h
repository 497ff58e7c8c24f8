#pragma once

#include "engine/ui/label.h"
#include "foundation/numbers/number_count.h"

/// A label that shows a number between two texts. Each of those takes effect with the next number shown.
template <class Self>
class NumberLabel : public Chainable<Self, Label> {
public:
    explicit NumberLabel(const TextStyle& style = theme.number) : Chainable<Self, Label>("", style) {}

    Self& SetHeadText(std::string text) {
        headText = std::move(text);
        return static_cast<Self&>(*this);
    }
    Self& SetAfterText(std::string text) {
        afterText = std::move(text);
        return static_cast<Self&>(*this);
    }

protected:
    void ShowNumber(const std::string& number) { this->SetText(headText + number + afterText); }

private:
    std::string headText;
    std::string afterText;
};

/// A label that counts to a new big number, which it shows abbreviated.
class NumTextUpdater final : public NumberLabel<NumTextUpdater> {
public:
    using NumberLabel::NumberLabel;

    void UpdateNum(BigInt target, Seconds duration) { count.Start(value, std::move(target), duration); }
    /// Shows it at once. A count under way goes on.
    void SetNum(BigInt number);

private:
    void Update() override;

    BigInt value;
    NumberCount count;
};

/// The same for a float, shown in full. It counts in low-battery mode too.
class NumTextUpdaterFloat final : public NumberLabel<NumTextUpdaterFloat> {
public:
    using NumberLabel::NumberLabel;

    void UpdateNum(float target, Seconds length);
    void SetNum(float number);

private:
    void Update() override;

    float value = 0;
    float from = 0;
    float to = 0;
    Seconds duration{};
    Seconds timer{};
    bool isEnd = true;
};
