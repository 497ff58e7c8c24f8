/*
 * Builds the settings screen once, in the constructor, from the rows of the config table and three
 * volume sliders. The buttons start without a title and the sliders without a value. Refresh fills
 * in both, so it has to run before the screen is read and again after a setting changes. Taps and
 * slider moves are passed on to ConfigMenuManager, and no setting is changed here.
 */
#include "app/config/config_menu_panel.h"

#include <algorithm>
#include <array>

#include "app/config/config_master.h"
#include "app/config/config_menu_manager.h"
#include "app/widgets/marks.h"
#include "economy/presents/present_manager.h"
#include "engine/core/text.h"
#include "engine/ui/slider.h"
#include "foundation/assets/sprite_loader.h"
#include "foundation/master/string_master.h"

namespace {

using enum Config::CONFIG_TYPE;

// Rows of these types are left out unless the game is in Japanese.
constexpr std::array japaneseOnlyTypes{"TWITTER", "LINE", "WIKI", "MATERIAL_SITE", "STAMP"};
constexpr int mainColumns = 3;
constexpr int subColumns = 2;
constexpr float volumeNameWidth = 100;
constexpr float volumeStep = 0.05f;

bool IsOffered(const ConfigMaster& row) {
    return StringMasterManager::IsLangJa() || std::ranges::count(japaneseOnlyTypes, row.type) == 0;
}

// Asks IsOn instead of reading the saved value, because some flags are saved the other way round.
std::string StateText(Config::CONFIG_TYPE setting) {
    return ConfigMenuManager::IsOn(setting) ? Text("UI_CONFIG_FLAG_ON")
                                            : "<color=#999>" + Text("UI_CONFIG_FLAG_OFF") + "</color>";
}

/// A row of the table, as a tile or as a line of the list. Journeys find it under its type, as "#NEWS".
class ConfigButton final : public Button {
public:
    explicit ConfigButton(const ConfigMaster& row) : Button(theme.tile), master(row) {
        const Sprite picture = SpriteLoader::LoadConfig(row.icon_sprite);
        titleText = ui::Label(theme.small);
        // Section 0 holds the tiles, with the picture above a centred title. Any other section is
        // a list, with a small picture beside the title.
        if (row.section_index == 0) {
            Content().Add(ui::Lines(ui::Icon(picture), titleText->Centered()).AlignItems(Align::Center));
        } else {
            Content().With(ui::Icon(picture, theme.iconSmall), titleText->Grow());
        }
        // The way to the language setting reads in both languages, for a player who cannot read the current one.
        if (row.type == "LANGUAGE") titleText->AnyLanguage();
        Named(row.type).With(badgeImageObj = ui::AttentionBadge());
        OnClick([this] { ConfigMenuManager::Instance().OnConfigButtonClick(master); });
    }

    void Refresh() {
        // A switch's title takes its state as an argument, so the whole title is written again
        // after each flip. Other rows have no such argument.
        const auto setting = ConfigMenuManager::SwitchOf(master);
        titleText->SetText(setting ? Text(master.title_key, StateText(*setting)) : Text(master.title_key));
        if (master.type == "PRESENT") PresentManager::Instance().SetConfigMenuBadgeObj(*badgeImageObj);
    }

private:
    // Refers to the caller's row without copying it, so the row must outlive the button.
    const ConfigMaster& master;
    Handle<Label> titleText;
    Handle<AttentionBadge> badgeImageObj;
};

} // namespace

ConfigMenuPanel::ConfigMenuPanel() : ScrollMenuPanelMulti(Text("UI_CONFIG_TITLE")) {
    // The order of these calls is the order on the screen: tiles, then volumes, then the list.
    // Within a section the buttons keep the order of the table.
    MenuItemList& mainSection = AddSection("", mainColumns);
    AddContent(ui::Inset(VolumeRow(BGM), VolumeRow(SE), VolumeRow(VOICE)));
    MenuItemList& subSection = AddSection("", subColumns);
    for (const ConfigMaster& row : ConfigMasterManager::Instance().All()) {
        if (IsOffered(row)) (row.section_index == 0 ? mainSection : subSection).CreateMenuItemAndGet<ConfigButton>(row);
    }
}

Widget& ConfigMenuPanel::VolumeRow(Config::CONFIG_TYPE volume) {
    // The enumerator's name leads to the slider's name, the picture and the text key. BGM gives
    // "bgm", "config_bgm" and "UI_CONFIG_BGM", so renaming an enumerator means renaming all of
    // these.
    const std::string kind(EnumName(volume));
    sliders[volume] = ui::Slider().Step(volumeStep).Named(text::ToLower(kind)).Grow().OnChange([volume](float value) {
        ConfigMenuManager::OnSliderValueChanged(volume, value);
    });
    return ui::Row(ui::Icon(SpriteLoader::LoadConfig("config_" + text::ToLower(kind)), theme.iconSmall),
                   ui::Label(Text("UI_CONFIG_" + kind), theme.small).Width(volumeNameWidth), sliders[volume]);
}

void ConfigMenuPanel::Refresh() {
    for (ConfigButton* button : GetAllMenuItemObjList<ConfigButton>()) button->Refresh();
    for (const auto& [volume, slider] : sliders) slider->SetValue(Config::GetConfigValue(volume));
}
