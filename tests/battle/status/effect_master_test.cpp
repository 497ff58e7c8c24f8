/*
 * Checks the texts and the open state that an effect row yields at a given level. The fixture adds
 * short templates in which p1 and p2 show the two values and p3 shows either the condition or the
 * level that opens the effect, so one string reveals the whole result. The last test goes through
 * the effect types themselves and asks for a description of each.
 */
#include "battle/status/effect_master.h"

#include "battle/skill/skill_master.h"
#include "collection/servant/attribute_master.h"
#include "foundation/master/string_master.h"
#include "support/rules_fixture.h"

namespace {

class Effects : public RulesFixture {
protected:
    Effects() {
        AddRows<StringMaster>(
            "key,en\nDESC,[p1]/[p2]/[p3]\nUP,[p1]%\nUI_EFFECT_RELEASE_BY_LV,@[p1]\n"
            "FIRE,Fire\nBOW,Bow\nZAP,Zap\nSERVANT_NAME_007,Molly");
    }
};

TEST_F(Effects, GrowFromTheirOpeningLevel) {
    struct Case {
        int openLv, lv;
        float argCoef, secCoef;
        bool open;
        const char *description, *up, *next;
    };
    // Growth counts from the opening level: opened at 5 and now at 7, the effect has 10 + 2 * 1.5
    // = 13 and 20 + 2 * 2 = 24. An opening level of 0 counts from level 1, so level 2 gives 20 + 2
    // = 22.
    const Case cases[] = {
        {5, 3, 1.5f, 0, false, "10/20/@5", "", ""},
        {5, 5, 1.5f, 0, true, "10/20/", "+1.5%", "11.5%"},
        {5, 7, 1.5f, 2, true, "13/24/", "+1.5%", "14.5%"},
        {0, 0, 1.5f, 0, true, "10/20/", "", ""},
        {0, 2, 0, 2, true, "10/22/", "+2%", "24%"},
        {1, 2, -1, 0, true, "9/20/", "-1%", "8%"},
        {1, 9, 0, 0, true, "10/20/", "", ""},
    };
    for (const Case& c : cases) {
        const EffectMaster row{.desc_key = "DESC",
                               .up_num_key = "UP",
                               .effect_arg_base = 10,
                               .effect_arg_lv_coef = c.argCoef,
                               .effect_sec_base = 20,
                               .effect_sec_lv_coef = c.secCoef,
                               .open_lv = c.openLv};
        // The text for the next step follows the first value, or the second one when the first
        // does not grow. It stays empty when neither grows, when the effect is closed, and at
        // level 0.
        const EffectData effect = EffectMasterManager::GetEffectData(row, c.lv);
        EXPECT_EQ(std::tie(effect.is_open, effect.description, effect.up_num_text, effect.next_lv_param_text),
                  std::tuple(c.open, std::string(c.description), std::string(c.up), std::string(c.next)));
    }
}

TEST_F(Effects, NameTheirCondition) {
    // Both rows have id 2, so the name must be looked up by type and id together.
    UseTable<AttributeMaster>("type,id,name_key\nATTRIBUTE,2,FIRE\nBATTLE_TYPE,2,BOW");
    UseTable<SkillMaster>("skill_id,name_key\n4,ZAP");
    UseTable<EffectMaster>(
        "effect_id,desc_key,effect_condition_type,effect_condition_type_arg\n"
        "1,DESC,attribute,2\n2,DESC,,0\n1,DESC,battle_type,2\n1,DESC,rarity,3\n1,DESC,servant,7\n"
        "1,DESC,skill,4\n1,DESC,day_of_the_week,4");
    std::string names;
    for (const EffectData& effect : EffectMasterManager::Instance().GetEffectDataList(1, 1)) {
        // Both values are 0 here, so dropping the three characters 0/0 leaves a slash and the
        // condition's name.
        names += effect.description.substr(3);
    }
    // The names come in table order without the row of effect 2. The rarity shows as its number,
    // and the weekday adds no name, which leaves the slash at the end.
    EXPECT_EQ(names, "/Fire/Bow/3/Molly/Zap/");
    // An id without rows gives a closed effect instead of failing.
    EXPECT_FALSE(EffectMasterManager::Instance().GetFirstEffectData(3, 1).is_open);
}

TEST_F(Effects, EveryTypeHasADescription) {
    for (const EffectType type : EnumValues<EffectType>()) {
        // NONE stands for no effect and needs no text. A type added to the enum without its
        // EFFECT_DESC string fails here.
        if (type == EffectType::NONE) continue;
        EXPECT_TRUE(StringMasterManager::Instance().Has(fmt::format("EFFECT_DESC_{}", EnumName(type))))
            << EnumName(type);
    }
}

} // namespace
