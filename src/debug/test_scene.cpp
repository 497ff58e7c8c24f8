/*
 * Runs a menu that keeps at most one experiment alive beside itself. TestSceneMenu destroys the
 * running one before it spawns the next, so they can be started in any order. One lets servants
 * shoot at a draggable target, one draws random phrases, one times two number formatters, and one
 * opens dialogs. CompareHugeNumberTexts stands apart from the menu: it takes the two formatters as
 * arguments, and the timing experiment calls it from a button.
 */
#include "debug/test_scene.h"

#include <chrono>

#include "app/audio/audio_manager.h"
#include "app/dialogs/help_dialog_button.h"
#include "app/pop_ups/special_dialog_manager.h"
#include "app/pop_ups/special_dialog_master.h"
#include "app/scenes/scene_manager.h"
#include "battle/field/move_obj_light.h"
#include "battle/units/servant.h"
#include "collection/servant/servant_roster.h"
#include "debug/debug_draggable.h"
#include "debug/debug_menu.h"
#include "engine/animation/figure.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/scene/camera.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "foundation/layers.h"
#include "foundation/master/text.h"
#include "foundation/numbers/num_string_converter.h"

namespace {

/// Servants that turn to a target, which can be dragged about, and shoot at it.
class SdCharacterScene final : public Node {
public:
    SdCharacterScene() {
        Canvas& canvas = Create<Canvas>(Sorting{layers::stage_ui});
        targetObject = Make<DebugFloatingButton>();
        targetObject->Add(ui::Card(ui::Label("target")).IgnoreTaps());
        targetObject->position = targetStart;
        canvas.Add(*targetObject);
        for (const int servantId : {1, 2, 3}) LoadSdCharacter(servantId);
    }

    void LoadSdCharacter(int servantId) {
        Servant& servant = Create<Servant>(ServantRoster::GetUserServantDataFromLv(servantId, 1, 0, 0));
        servant.SetViewMode();
        servant.BodySetUp(false);
        servant.SetSortingLayer(layers::stage_character_mid, servantId);
        // A column each, so that no two stand on one another.
        const float x = columns[servants.size() % std::size(columns)];
        servant.position = {x, Random::Instance().Range(-2.5f, 2.5f)};
        // This list and shotCache grow together, one entry each per servant, null or not. Update
        // pairs them by index, so skipping an entry would give servants each other's shot
        // positions.
        servants.emplace_back(servant);
        Figure* body = servant.GetInChildren<Figure>();
        shotCache.emplace_back(body ? body->Marker("shotStartPos") : nullptr);
    }

private:
    static constexpr float attackIntervalSec = 3;
    static constexpr float columns[] = {-2.2f, 0, 2.2f};
    /// Below the characters, where it hides none of them.
    static constexpr Vec2 targetStart{0, -400};
    static constexpr Seconds shotDelay = 0.25s;

    // The target lies on the canvas and the servants in the world, so its own origin is carried
    // through the canvas transform and then the camera before the two can be compared.
    Vec2 Target() const { return Camera::CanvasToWorld(targetObject->CanvasTransform() * Vec2(0, 0)); }

    void Update() override {
        timer += Time::Delta();
        // Decided once per frame, before the loop, so that all servants attack together. Setting
        // the timer to 0 drops the overshoot: after an attack at 3.01 the next is still a full 3
        // seconds away.
        const bool attacks = timer >= attackIntervalSec;
        if (attacks) timer = 0;
        for (std::size_t i = 0; i < servants.size(); ++i) {
            servants[i]->scale.x = Target().x < servants[i]->position.x ? -1 : 1;
            if (attacks) Attack(servants[i], shotCache[i]);
        }
    }

    // The handles are taken by value, because the routine goes on after Update's loop has ended
    // and needs its own copies.
    Routine Attack(Handle<Servant> servant, Handle<Node> shotStartPos) {
        servant->PlayAnimation();
        co_await shotDelay;
        // Asked after the wait, since the mark can be gone by then as well as missing from the
        // start. Target() is also read this late, so the shot flies to where the target is now,
        // not where it was when the animation began.
        if (shotStartPos) {
            MoveObjLight::Take("shot_1", shotStartPos->WorldPosition()).StartMove(Target(), [](const std::string&) {});
        }
    }

    Handle<Widget> targetObject;
    std::vector<Handle<Servant>> servants;
    /// Where each servant's shots start, in the order of `servants`; null for a figure without the mark.
    std::vector<Handle<Node>> shotCache;
    float timer = 0;
};

/// Draws who did what with whom, like a slot machine.
class Test final : public Canvas {
public:
    Test() : Canvas({layers::stage_ui}) {
        for (Handle<Label>* word : {&aText, &bText, &cText}) *word = ui::Label("?", theme.heading).Centered();
        // Filled only after the labels exist; earlier it would copy three empty handles.
        utScaleList = {aText, bText, cText};
        startButton = ui::Button("Start", theme.primary).OnClick([this] { Roll(); });
        Add(ui::Panel(aText, bText, cText, startButton).Width(theme.dialogWidth));
    }

private:
    // With a wait of 0.05 s after each, the draw runs for about 1.75 s.
    static constexpr int draws = 35;

    Routine Roll() {
        // Off until the routine ends, so that a second press can't start another roll that writes
        // to the same labels.
        startButton->SetInteractable(false);
        for (int draw = 0; draw < draws; ++draw) {
            AudioManager::Instance().PlaySe("decision");
            aText->SetText(Random::Instance().Pick(nameList));
            bText->SetText(Random::Instance().Pick(nameList));
            cText->SetText(Random::Instance().Pick(actList));
            co_await 0.05s;
        }
        AudioManager::Instance().PlaySe("ko1");
        for (const Handle<Label>& word : utScaleList) {
            word->scale = Vec2(0);
            Tween(word).ScaleTo(1, 0.5s);
        }
        startButton->SetInteractable(true);
    }

    const std::vector<std::string> nameList = text::Split(Text("DEBUG_TEST_NAMES"), "/");
    const std::vector<std::string> actList = text::Split(Text("DEBUG_TEST_ACTS"), "/");
    Handle<Label> aText;
    Handle<Label> bText;
    Handle<Label> cText;
    /// The words that pop up when the draw ends.
    std::vector<Handle<Label>> utScaleList;
    Handle<Button> startButton;
};

/// Times the two ways of writing a huge number, and checks that they agree.
class HugeNumFormatTest final : public DebugMenu {
    static constexpr HugeNumberText overload = NumStringConverter::NumConvertToDispString;
    static constexpr HugeNumberText direct = NumStringConverter::NumConvertToDispString2;
    static constexpr int runs = 20;
    static constexpr int conversions = 100;

    // Returns the clock ticks spent in convert alone; the doubling falls outside the two readings.
    // The number is doubled before each conversion, so doublings of 0 covers 2^2 to 2^101, and 100
    // covers 2^102 to 2^201.
    static double Run(HugeNumberText convert, int doublings) {
        BigInt number = BigInt::Pow(2, 1 + doublings);
        std::chrono::steady_clock::duration elapsed{};
        for (int i = 0; i < conversions; ++i) {
            number = number * 2;
            const auto start = std::chrono::steady_clock::now();
            convert(number);
            elapsed += std::chrono::steady_clock::now() - start;
        }
        return static_cast<double>(elapsed.count());
    }

    // Logs the average of one run but returns the sum of all 20. The percentages in OnStart divide
    // one sum by another, so the count of runs cancels out.
    double Series(std::string_view name, HugeNumberText convert, int doublings) {
        double ticks = 0;
        for (int run = 0; run < runs; ++run) ticks += Run(convert, doublings);
        log.push_back(fmt::format("{} avg {:.0f}", name, ticks / runs));
        return ticks;
    }

    void OnStart() override {
        // A first run whose result is dropped, so that one-time costs such as cold caches don't
        // count against the first series.
        Run(overload, 0);
        const double small = Series("Test1-1", overload, 0);
        const double large = Series("Test1-2", overload, 100);
        const double smallDirect = Series("Test2-1", direct, 0);
        const double largeDirect = Series("Test2-2", direct, 100);
        // Below 100% the direct way is faster: 300 ticks against 600 gives 50%.
        log.push_back(fmt::format("2-1/1-1 {:.0f}%", 100 * smallDirect / small));
        log.push_back(fmt::format("2-2/1-2 {:.0f}%", 100 * largeDirect / large));
    }

    void DrawMenu() override {
        Window(Anchor::Center);
        if (Pressed("CompareTest")) log.push_back(CompareHugeNumberTexts(overload, direct));
        for (const std::string& line : log) Line(line);
    }

    std::vector<std::string> log;
};

/// Previews any pop-up, and a help dialog of several pages.
class DialogTestScene final : public DebugMenu {
public:
    DialogTestScene() {
        for (const SpecialDialogMaster& row : SpecialDialogMasterManager::Instance().GetAll()) rows.push_back(&row);
        if (!rows.empty()) chosen = rows.front();
    }

private:
    void DrawMenu() override {
        Window(Anchor::TopRight);
        // chosen stays null when the master has no rows, so it must be tested before its id is
        // read for the label.
        if (chosen && Chooser(rows, chosen, chosen->id, 300)) ShowSpecialDialog(*chosen);
        if (Pressed("Help Dialog", 300)) ShowHelpDialog();
    }

    static void ShowSpecialDialog(const SpecialDialogMaster& master) {
        SpecialDialogManager::Instance().ForceDispDialog(master.id, master.group_id);
    }

    void ShowHelpDialog() const {
        if (imageNames.size() != bodyStringKeys.size()) return;
        HelpDialogButton::ShowDialog("EDITOR_TEST_DIALOG", titleKey, bodyStringKeys, imageNames);
    }

    std::vector<const SpecialDialogMaster*> rows;
    const SpecialDialogMaster* chosen = nullptr;
    std::string titleKey = "UI_HELPDIALOG_BOUNTY_TITLE";
    HelpDialogButton::Names imageNames{"help_bounty", "help_library"};
    HelpDialogButton::Names bodyStringKeys{"UI_HELPDIALOG_BOUNTY_BODY", "UI_HELPDIALOG_BOUNTY_BODY"};
};

class TestSceneMenu final : public DebugMenu {
    template <class Experiment>
    void Offer(const std::string& title) {
        if (!Pressed(title, width)) return;
        if (running) running->Destroy();
        running = Spawn<Experiment>();
    }

    void DrawMenu() override {
        if (Pressed("title", width)) SceneManager::LoadScene("title");
        Offer<SdCharacterScene>("Characters");
        Offer<Test>("Phrases");
        Offer<HugeNumFormatTest>("Huge Numbers");
        Offer<DialogTestScene>("Dialogs");
    }

    static constexpr float width = 200;
    Handle<Node> running;
};

} // namespace

// Steps through 2^2 to 2^201, the same numbers that the two timed ranges cover, and stops at the
// first on which the texts differ.
std::string CompareHugeNumberTexts(HugeNumberText first, HugeNumberText second) {
    constexpr int mostDoublings = 200;
    for (int doublings = 1; doublings <= mostDoublings; ++doublings) {
        const BigInt number = BigInt::Pow(2, 1 + doublings);
        if (first(number) != second(number)) {
            return fmt::format("Mismatch at 2^{}: {} {}", 1 + doublings, first(number), second(number));
        }
    }
    return "Test passed.";
}

void AssembleTestScene() {
    Spawn<TestSceneMenu>();
}
