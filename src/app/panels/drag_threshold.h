#pragma once

/// How far a finger must move before a press becomes a drag: a quarter of a centimetre on any screen, and at least a
/// pixel on one that reports no density.
class DragThreshold final {
public:
    explicit DragThreshold(float dotsPerInch);

    int Pixels() const;
    /// Hands this screen's threshold to the UI, once at start.
    static void Apply();

private:
    float _centimeterPerPixel = 0;
    float _pixelPerCentimeter = 0;
};
