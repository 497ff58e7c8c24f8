#include "engine/ui/text_audit.h"

#include <algorithm>
#include <limits>
#include <tuple>
#include <unordered_map>

#include <fmt/format.h>

#include "engine/core/text.h"
#include "engine/core/utf8.h"
#include "engine/scene/draw_order.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/inspect.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_system.h"

namespace {

/// Less than this, in canvas units, is rounding or a letter's own overhang.
constexpr float tolerance = 1.5f;
constexpr float endless = std::numeric_limits<float>::max();

/// A label on the screen, with its lines in canvas units.
struct Shown {
    const Label* label = nullptr;
    std::size_t order = 0;
    Rect box;
    /// The part of the screen where it shows.
    Rect clip;
    /// What its clipping parents leave it, if it is where the layout put it.
    std::optional<Rect> holding;
    std::vector<Rect> lines;
};

/// A long text is named by its start.
constexpr int quotedLength = 48;

std::string Quoted(const Label& label) {
    const std::string text = label.ShownText();
    const std::string start = utf8::Left(text, quotedLength);
    return fmt::format("\"{}{}\"", text::Replace(start, "\n", "\\n"), start.size() < text.size() ? "…" : "");
}

bool IsInside(const Rect& inner, const Rect& outer) {
    return inner.min.x >= outer.min.x - tolerance && inner.min.y >= outer.min.y - tolerance &&
           inner.max.x <= outer.max.x + tolerance && inner.max.y <= outer.max.y + tolerance;
}

bool Overlap(const Rect& one, const Rect& other) {
    const Vec2 common = one.Intersection(other).Size();
    return common.x > tolerance && common.y > tolerance;
}

bool IsMarkMadeToOverlap(const Node& node) {
    for (const Node* at = &node; at; at = at->Parent()) {
        if (const auto* widget = dynamic_cast<const Widget*>(at); widget && widget->OverlapsOthers()) return true;
    }
    return false;
}

/// What the clipping widgets above it leave in sight. Along a scroll view, what lies beyond is only scrolled away. A
/// motion that carries a widget from where the layout put it, such as a card sliding in, carries the label with it:
/// what clips inside the moving widget still holds it, what lies above is not judged.
std::optional<Rect> HoldingClip(const Node& node, const std::unordered_map<const Node*, const PlacedNode*>& placed) {
    Rect clip = Rect::Around({0, 0}, Vec2(endless, endless));
    bool scrollsAcross = false;
    bool scrollsDown = false;
    bool moved = false;
    const auto widen = [&](Rect& rect) {
        if (scrollsDown) std::tie(rect.min.y, rect.max.y) = std::pair(-endless, endless);
        if (scrollsAcross) std::tie(rect.min.x, rect.max.x) = std::pair(-endless, endless);
    };
    for (const Node* above = &node; above && !moved; above = above->Parent()) {
        moved = above->position != Vec2(0, 0) && dynamic_cast<const Widget*>(above);
        const auto found = placed.find(above);
        const std::optional<Rect> own = above == &node ? std::nullopt : above->ClipRect();
        if (const auto* view = dynamic_cast<const ScrollView*>(above); view && above != &node) {
            (view->GetAxis() == Axis::Vertical ? scrollsDown : scrollsAcross) = true;
        }
        if (found == placed.end() || !own) continue;
        Rect rect = found->second->toCanvas.Bounds(*own);
        widen(rect);
        clip = clip.Intersection(rect);
    }
    if (!moved) clip = clip.Intersection(Rect::Around({0, 0}, canvasSize));
    widen(clip);
    return clip;
}

std::vector<Shown> ShownLabels(const std::vector<PlacedNode>& order) {
    std::unordered_map<const Node*, const PlacedNode*> placed;
    for (const PlacedNode& node : order) placed.emplace(node.node, &node);
    std::vector<Shown> shown;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const auto* label = dynamic_cast<const Label*>(order[i].node);
        if (!label || order[i].alpha <= 0 || order[i].toCanvas.IsFlat() || label->ShownText().empty()) continue;
        const Transform& toCanvas = order[i].toCanvas;
        Shown seen{.label = label, .order = i, .box = toCanvas.Bounds(label->Bounds()), .clip = order[i].clip};
        if (seen.box.Intersection(seen.clip).IsEmpty()) continue;
        for (const Rect& line : label->InkLines()) seen.lines.push_back(toCanvas.Bounds(line));
        if (seen.lines.empty()) continue;
        seen.holding = HoldingClip(*label, placed);
        shown.push_back(std::move(seen));
    }
    return shown;
}

/// The first way in which it leaves its place, if it does.
std::optional<std::string> Escape(const Shown& seen) {
    for (const Rect& line : seen.lines) {
        if (!IsInside(line, seen.box)) return Quoted(*seen.label) + " runs out of its box";
        if (seen.holding && !IsInside(line, *seen.holding)) return Quoted(*seen.label) + " is cut off by what holds it";
    }
    return std::nullopt;
}

/// Whether it paints over what lies behind it: a surface, a shade or a picture.
bool Hides(const Node& node) {
    if (const auto* cover = dynamic_cast<const Cover*>(&node)) return cover->color.a > 0;
    if (const auto* image = dynamic_cast<const Image*>(&node); image && image->GetSprite()) return true;
    const auto* widget = dynamic_cast<const Widget*>(&node);
    return widget && widget->HasBackground();
}

/// Whether something drawn after the earlier label and under the later one hides the earlier where they meet.
bool IsCovered(const Shown& earlier, const Shown& later, const Rect& where, const std::vector<PlacedNode>& order) {
    for (std::size_t i = earlier.order + 1; i < later.order; ++i) {
        const auto* widget = dynamic_cast<const Widget*>(order[i].node);
        if (!widget || !Hides(*widget) || earlier.label->IsWithin(*widget) || order[i].alpha <= 0) continue;
        if (IsInside(where, order[i].toCanvas.Bounds(widget->Bounds()).Intersection(order[i].clip))) return true;
    }
    return false;
}

std::optional<Rect> Meeting(const Shown& one, const Shown& other) {
    for (const Rect& line : one.lines) {
        for (const Rect& otherLine : other.lines) {
            const Rect seen = line.Intersection(one.clip);
            const Rect otherSeen = otherLine.Intersection(other.clip);
            if (Overlap(seen, otherSeen)) return seen.Intersection(otherSeen);
        }
    }
    return std::nullopt;
}

} // namespace

bool ui::HasJapanese(std::string_view text) {
    for (const char32_t c : utf8::Decode(text)) {
        const bool kana = (c >= U'\u3041' && c <= U'\u30FF' && c != U'\u30FB') || (c >= U'\uFF66' && c <= U'\uFF9F');
        const bool kanji = (c >= U'\u4E00' && c <= U'\u9FFF') || (c >= U'\u3400' && c <= U'\u4DBF') ||
                           (c >= U'\uF900' && c <= U'\uFAFF') || c == U'\u3005';
        if (kana || kanji) return true;
    }
    return false;
}

std::vector<std::string> ui::JapaneseTexts() {
    std::vector<std::string> found;
    for (const Sighting& seen : VisibleTexts()) {
        const auto* label = dynamic_cast<const ::Label*>(seen.widget);
        if (label && !label->IsPlain() && !label->IsForAnyLanguage() && HasJapanese(seen.text))
            found.push_back(Quoted(*label) + " is in Japanese");
    }
    return found;
}

std::vector<std::string> ui::StrayTexts() {
    UiSystem::Instance().Layout();
    const std::vector<PlacedNode> order = DrawOrder();
    const std::vector<Shown> shown = ShownLabels(order);
    std::vector<std::string> found;
    for (const Shown& seen : shown) {
        if (std::optional<std::string> escape = Escape(seen)) found.push_back(std::move(*escape));
    }
    for (auto one = shown.begin(); one != shown.end(); ++one) {
        if (IsMarkMadeToOverlap(*one->label)) continue;
        for (auto other = std::next(one); other != shown.end(); ++other) {
            if (IsMarkMadeToOverlap(*other->label)) continue;
            const std::optional<Rect> where = Meeting(*one, *other);
            if (where && !IsCovered(*one, *other, *where, order))
                found.push_back(fmt::format("{} overlaps {}", Quoted(*one->label), Quoted(*other->label)));
        }
    }
    return found;
}
