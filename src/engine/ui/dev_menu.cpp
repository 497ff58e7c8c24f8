#include "engine/ui/dev_menu.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include <imgui.h>

#include "engine/core/registry.h"
#include "engine/core/utf8.h"
#include "engine/input/input.h"
#include "engine/render/bitmap.h"
#include "engine/render/painter.h"
#include "engine/scene/time.h"
#include "engine/text/fonts.h"
#include "engine/ui/label.h"

namespace {

constexpr Sorting overEverything{.layer = {std::numeric_limits<int>::max()}};
constexpr float fontHeight = 21; // fifty lines or thirty buttons fit down the canvas
constexpr float wrapWidth = canvasSize.x - 40;
constexpr Vec2 offCanvas = canvasSize;
/// The least that a button's text shrinks to before it is cut.
constexpr float smallestTextScale = 0.6f;

// The library counts from the top left with y down.
ImVec2 ToGui(Vec2 point) {
    return {point.x + canvasSize.x / 2, canvasSize.y / 2 - point.y};
}

Vec2 FromGui(ImVec2 point) {
    return {point.x - canvasSize.x / 2, canvasSize.y / 2 - point.y};
}

} // namespace

/// Slow to make, so all menus share one. It holds the common Japanese characters, and is made again with any other
/// that a menu's text brings, such as the rarer units of big numbers.
struct DevMenu::Typeface {
    Typeface() { Build(); }

    /// Notes what the text needs and the page lacks, for the next `Build`.
    void Want(std::string_view text) {
        for (const char32_t character : utf8::Decode(text)) {
            if (character < 0x80 || character > IM_UNICODE_CODEPOINT_MAX) continue;
            const auto wide = static_cast<ImWchar>(character);
            if (atlas.Fonts[0]->FindGlyphNoFallback(wide) || extra.contains(wide)) continue;
            extra.insert(wide); // tried once, whether or not the font has it
            isStale = true;
        }
    }

    void Build() {
        ImFontGlyphRangesBuilder wanted;
        wanted.AddRanges(atlas.GetGlyphRangesJapanese());
        for (const ImWchar character : extra) wanted.AddChar(character);
        ranges.clear();
        wanted.BuildRanges(&ranges);

        atlas.Clear();
        ImFontConfig config;
        config.OversampleH = 1;
        atlas.AddFontFromFileTTF(Fonts::Instance().File(/*bold=*/true).c_str(), fontHeight, &config, ranges.Data);
        unsigned char* pixels = nullptr;
        int width = 0;
        int height = 0;
        atlas.GetTexDataAsRGBA32(&pixels, &width, &height);
        page = Sprite::FromBitmap(Bitmap::FromRgba(pixels, width, height), Vec2(width, height));
        atlas.ClearInputData();
        isStale = false;
    }

    ImFontAtlas atlas;
    Sprite page;
    /// Read while the page is made.
    ImVector<ImWchar> ranges;
    std::set<ImWchar> extra;
    bool isStale = false;
};

/// Lies unseen over one item and stands for it among the widgets: to hit-testing, and to whoever reads the screen.
/// The menu lies over the game by design, and the library draws the item's text within the item.
class DevMenu::Spot final : public Label {
public:
    explicit Spot(bool isButton) { Plain().IgnoreTaps(!isButton).Overlapping(); }
    void Draw(Painter&) override {}
    std::vector<Rect> InkLines() const override { return {Bounds()}; }
};

DevMenu::DevMenu() : Canvas(overEverything), context(nullptr, ImGui::DestroyContext) {
    struct Cache {
        std::shared_ptr<Typeface> typeface = std::make_shared<Typeface>();
    };
    typeface = Shared<Cache>().typeface;
    context.reset(ImGui::CreateContext(&typeface->atlas));
}

DevMenu::~DevMenu() = default;

void DevMenu::LateUpdate() {
    ImGui::SetCurrentContext(context.get());
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.DisplaySize = {canvasSize.x, canvasSize.y};
    io.DeltaTime = std::max(Time::RealDelta(), std::numeric_limits<float>::epsilon());
    if (typeface->isStale) typeface->Build();
    for (const InputEvent& event : Input::Instance().Events()) {
        if (event.kind != InputEvent::Kind::Wheel) continue;
        // A column longer than the canvas turns under the wheel. The pointer goes where it turned, and away after.
        pointerStates.push_front({event.point, false});
        pointerStates.push_back({offCanvas, false});
        io.MouseWheel += event.wheel.y;
    }
    if (!pointerStates.empty()) {
        io.MousePos = ToGui(pointerStates.front().point);
        io.MouseDown[ImGuiMouseButton_Left] = pointerStates.front().down;
        pointerStates.pop_front();
    }
    ImGui::GetStyle().FramePadding = {10, 7};
    ImGui::GetStyle().ItemSpacing = {4, 1};
    ImGui::GetStyle().Colors[ImGuiCol_WindowBg].w = 0.7f;

    itemCount = 0;
    windowCount = 0;
    ImGui::NewFrame();
    OnGui();
    if (windowCount > 0) ImGui::End();
    ImGui::Render();
    for (; spots.size() > itemCount; spots.pop_back()) spots.back()->Destroy();
}

void DevMenu::Window(Anchor anchor, Vec2 offset) {
    if (windowCount > 0) ImGui::End();
    const Vec2 pivot = AnchorPoint(anchor);
    ImGui::SetNextWindowPos(ToGui(pivot * canvasSize + offset), ImGuiCond_Always, {0.5f + pivot.x, 0.5f - pivot.y});
    // No taller than the canvas below the offset: what is longer scrolls.
    ImGui::SetNextWindowSizeConstraints({0, 0}, {canvasSize.x, canvasSize.y - std::abs(offset.y)});
    ImGui::Begin(std::to_string(windowCount++).c_str(), nullptr,
                 ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse |
                     ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoBringToFrontOnFocus);
}

void DevMenu::EnsureWindow() {
    if (windowCount == 0) Window(Anchor::TopLeft);
}

bool DevMenu::Pressed(const std::string& text, float width) {
    EnsureWindow();
    typeface->Want(text);
    // A text too long for the button shrinks, and the button keeps the height of its neighbours.
    const ImVec2 padding = ImGui::GetStyle().FramePadding;
    const float room = width - 2 * padding.x;
    const float length = ImGui::CalcTextSize(text.c_str()).x;
    const float scale = width > 0 && length > room ? std::max(room / length, smallestTextScale) : 1;
    ImGui::SetWindowFontScale(scale);
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {padding.x, padding.y + fontHeight * (1 - scale) / 2});
    // Known by its place, since two buttons may read alike and a text may change under the finger.
    const bool clicked = ImGui::Button((text + "###" + std::to_string(itemCount)).c_str(), {width, 0});
    ImGui::PopStyleVar();
    ImGui::SetWindowFontScale(1);
    MarkLastItem(text, /*isButton=*/true);
    return clicked;
}

void DevMenu::Line(const std::string& text) {
    EnsureWindow();
    typeface->Want(text);
    ImGui::PushTextWrapPos(wrapWidth);
    ImGui::TextUnformatted(text.c_str());
    ImGui::PopTextWrapPos();
    MarkLastItem(text, /*isButton=*/false);
}

void DevMenu::SameLine() {
    EnsureWindow();
    ImGui::SameLine();
}

void DevMenu::MarkLastItem(const std::string& text, bool isButton) {
    if (itemCount == spots.size()) spots.emplace_back();
    Handle<Spot>& spot = spots[itemCount++];
    if (!spot || spot->IsTappable() != isButton) {
        if (spot) spot->Destroy();
        spot = Create<Spot>(isButton);
        if (isButton) {
            // The library sees only the presses that hit-testing has given to this menu.
            spot->OnPress([this, self = spot] { pointerStates.push_back({self->slot, true}); });
            spot->OnRelease([this] { pointerStates.push_back({offCanvas, false}); });
            spot->OnClick([this, self = spot] {
                pointerStates.back().point = self->slot;
                pointerStates.push_back({offCanvas, false});
            });
        }
    }
    // The spot covers only what the window shows of the item: what its scrolling hides is not on the screen.
    const ImDrawList* drawing = ImGui::GetWindowDrawList();
    const ImVec2 itemMin = ImGui::GetItemRectMin();
    const ImVec2 itemMax = ImGui::GetItemRectMax();
    const ImVec2 shownMin{std::max(itemMin.x, drawing->GetClipRectMin().x),
                          std::max(itemMin.y, drawing->GetClipRectMin().y)};
    const ImVec2 shownMax{std::min(itemMax.x, drawing->GetClipRectMax().x),
                          std::min(itemMax.y, drawing->GetClipRectMax().y)};
    const bool shows = shownMax.x > shownMin.x && shownMax.y > shownMin.y;
    if (spot->IsActive() != shows) spot->SetActive(shows);
    const Vec2 topLeft = FromGui(shownMin);
    const ImVec2 size{std::max(shownMax.x - shownMin.x, 0.0f), std::max(shownMax.y - shownMin.y, 0.0f)};
    spot->SetText(text);
    if (spot->GetLayout().offset != topLeft || spot->GetSize() != Vec2(size.x, size.y)) {
        spot->Size(size.x, size.y).Pin(Anchor::TopLeft, Anchor::Center, topLeft);
    }
}

bool DevMenu::CanDraw(std::string_view text) const {
    return std::ranges::all_of(utf8::Decode(text), [this](char32_t character) {
        return character <= IM_UNICODE_CODEPOINT_MAX &&
               typeface->atlas.Fonts[0]->FindGlyphNoFallback(static_cast<ImWchar>(character));
    });
}

void DevMenu::Draw(Painter& painter) {
    ImGui::SetCurrentContext(context.get());
    const ImDrawData* drawing = ImGui::GetDrawData();
    if (!drawing) return;
    for (const ImDrawList* list : std::span(drawing->CmdLists, static_cast<std::size_t>(drawing->CmdListsCount))) {
        std::vector<MeshVertex> vertices;
        for (const ImDrawVert& vertex : list->VtxBuffer) {
            const ImVec4 tint = ImGui::ColorConvertU32ToFloat4(vertex.col);
            vertices.push_back({FromGui(vertex.pos), {vertex.uv.x, vertex.uv.y}, {tint.x, tint.y, tint.z, tint.w}});
        }
        for (const ImDrawCmd& command : list->CmdBuffer) {
            const ImVec4 clip = command.ClipRect;
            painter.SetClip({FromGui({clip.x, clip.w}), FromGui({clip.z, clip.y})});
            painter.DrawTriangles(typeface->page, vertices,
                                  {list->IdxBuffer.Data + command.IdxOffset, command.ElemCount});
        }
    }
}
