#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <unordered_map>
#include <vector>

struct _TTF_Font; // NOLINT(bugprone-reserved-identifier): SDL_ttf's own name, declared to keep its header out

/// How much of each pixel a character covers.
struct Coverage {
    /// Where the pen stands on the baseline, from the top left.
    int penX = 0;
    int penY = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> values;

    /// Counted from the pen, y down. Zero outside.
    int At(int x, int y) const {
        x += penX;
        y += penY;
        return x >= 0 && x < width && y >= 0 && y < height ? values[y * width + x] : 0;
    }
};

/// The game's typeface, Noto Sans CJK JP, in its two weights. A weight is opened when it is first used.
class Fonts final {
public:
    /// Looks in the system's font folders. Both throw `std::runtime_error` when the typeface is not there.
    Fonts();
    explicit Fonts(const std::vector<std::filesystem::path>& folders);
    ~Fonts();
    static Fonts& Instance();

    /// How far the character moves the pen, as a multiple of the text's size.
    float Advance(char32_t character, bool bold);
    /// The character at a size in pixels or, given a width, the stroke along its edge. Empty for a blank.
    Coverage Rasterize(char32_t character, bool bold, int size, int strokeWidth = 0);
    const std::filesystem::path& File(bool bold) const { return weights[bold].file; }

private:
    struct Close {
        void operator()(_TTF_Font* font) const;
    };
    struct Weight {
        std::filesystem::path file;
        std::unique_ptr<_TTF_Font, Close> font;
        int size = 0;
        std::unordered_map<char32_t, float> advances;
    };

    _TTF_Font* Prepare(bool bold, int size);

    std::array<Weight, 2> weights;
};
