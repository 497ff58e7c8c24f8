/*
 * Checks the audits that look over the labels on screen and return one sentence for each fault
 * found. One audit finds Japanese text; the other finds labels that overlap, outgrow their box or
 * are clipped. Each test shows a small layout and compares the complete list, so an extra finding
 * fails it as much as one that is lacking.
 */
#include "engine/ui/text_audit.h"

#include <gmock/gmock.h>

#include "engine/core/misses.h"
#include "support/ui_fixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct UiTextAudit : UiFixture {
    // Runs before the base fixture's destructor, so Misses is already drained when that one
    // starts.
    ~UiTextAudit() override { Misses::Take(); }
};

TEST_F(UiTextAudit, JapaneseIsKanaOrKanji) {
    // A single kanji is enough, as in 1.2万, and half-width kana count too. The middle dot in
    // Lumi・Nox does not, although Unicode places it in the katakana block.
    const struct {
        std::string_view text;
        bool japanese;
    } cases[] = {
        {"ガチャ", true}, {"優勝", true},           {"1.2万", true},      {"ひらがな", true},          {"ｶﾀｶﾅ", true},
        {"人々", true},   {"Stage 3 ★×100", false}, {"Lumi・Nox", false}, {"“Quoted” — 1,500", false}, {"", false}};
    for (const auto& [text, japanese] : cases) EXPECT_EQ(ui::HasJapanese(text), japanese) << text;
}

TEST_F(UiTextAudit, TheGamesOwnJapaneseIsFoundButNotWhatAPlayerWrote) {
    // Plain marks text that the game did not write, such as a player's name, and an inactive label
    // is not on screen. Only the second label is left to report.
    Show(ui::Column(ui::Label("Champion"), ui::Label("優勝"), ui::Label("ルミ").Plain(),
                    ui::Label("テキストなし").Active(false)));
    EXPECT_THAT(ui::JapaneseTexts(), ElementsAre("\"優勝\" is in Japanese"));
}

TEST_F(UiTextAudit, LabelsThatMeetAreNamedUnlessOneIsAMarkOrLiesOnACover) {
    // A count laid over a name, as a careless portrait would.
    Show(ui::Stack(ui::Label("Sora the Crimson"), ui::Label("×100").At(Anchor::Center)));
    EXPECT_THAT(ui::StrayTexts(), ElementsAre("\"Sora the Crimson\" overlaps \"×100\""));

    // The audit covers all that is shown, so the earlier labels must go before the next layout is
    // judged.
    canvas.DestroyChildren();
    Show(ui::Stack(ui::Label("Sora the Crimson"), ui::Label("×100").At(Anchor::Center).Overlapping()));
    EXPECT_THAT(ui::StrayTexts(), IsEmpty());

    canvas.DestroyChildren();
    Show(ui::Label("Behind the dialog"));
    // The panel is shown later and lies over the first label, which makes this overlap an ordinary
    // covering.
    Show(ui::Panel(ui::Label("On the dialog")));
    EXPECT_THAT(ui::StrayTexts(), IsEmpty());
}

TEST_F(UiTextAudit, ATextThatLeavesItsBoxOrItsClippingParentIsNamed) {
    // The wide gap keeps the two faults apart, so that no overlap is reported besides them.
    Show(ui::Column(ui::Label("Far too long for its box").Size(40),
                    ui::Stack(ui::Label("Sticks out").At(Anchor::Left, {-30, 0})).Size(200, 40).Clipped())
             .Gap(200));
    EXPECT_THAT(ui::StrayTexts(), ElementsAre("\"Far too long for its box\" runs out of its box",
                                              "\"Sticks out\" is cut off by what holds it"));
}

TEST_F(UiTextAudit, ACardInMotionIsStillHeldByWhatClipsWithinIt) {
    Widget& card = ui::Stack(ui::Label("Sticks out").At(Anchor::Left, {-30, 0})).Size(200, 40).Clipped();
    Show(ui::Stack(card).Size(300, 100).Clipped());
    card.position = {20, 0}; // sliding in: the outer clip no longer says where it belongs, its own still does
    Step();
    EXPECT_THAT(ui::StrayTexts(), ElementsAre("\"Sticks out\" is cut off by what holds it"));

    card.DestroyChildren();
    card.Add(ui::Label("Carried").At(Anchor::Center));
    // Moved by 120, a card 200 wide no longer fits in the 300 wide outer clip. That is accepted in
    // motion, and the label sits well within the card's own clip.
    card.position = {120, 0};
    Step();
    EXPECT_THAT(ui::StrayTexts(), IsEmpty());
}

TEST_F(UiTextAudit, ARowHalfScrolledAwayIsInItsPlace) {
    ScrollView& view = ui::Scroll().Size(300, 100);
    for (int row = 0; row < 10; ++row) view.Content().Add(ui::Label(fmt::format("Row {}", row)).Height(30));
    Show(view);
    // With rows set edge to edge, 300 units of content in a view of 100 leave 200 to scroll. A
    // share of 0.37 is 74 units, no multiple of 30, so the view's edge cuts through a row.
    view.SetScroll(0.37f);
    Step();
    EXPECT_THAT(ui::StrayTexts(), IsEmpty());
}

} // namespace
