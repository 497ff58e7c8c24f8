/*
 * Merges the command line, the environment and an optional JSON file into the LaunchOptions that
 * start a game. The constructor binds each option to a member, parsing the line fills those
 * members, and Options then layers them over the file's settings. Calling Options before the parse
 * would see only the defaults. Wrong settings end in an exception whose message names the culprit.
 */
#include "game/launch_options.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <stdexcept>

#include "engine/core/command_line.h"
#include "engine/core/files.h"
#include "engine/core/record_json.h"

namespace {

// An unset variable reads as empty, because a std::string must not be built from a null pointer.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::filesystem::path DefaultDataFolder() {
    const std::filesystem::path xdg = Environment("XDG_DATA_HOME");
    const std::filesystem::path home = Environment("HOME");
    // A relative or unset XDG_DATA_HOME is passed over: with HOME=/home/me the folder is
    // /home/me/.local/share/lanterndeep.
    return (xdg.is_absolute() ? xdg : home / ".local/share") / "lanterndeep";
}

/// The code of the language that the system's locale names, as the C library reads the variables ("fr" of
/// "fr_FR.UTF-8"). A locale that names no language ("C", "POSIX", nothing set, or not a locale name) counts as English.
std::string SystemLanguage() {
    // The first variable that isn't empty decides alone: LC_ALL=C with LANG=fr_FR.UTF-8 gives
    // "en", not "fr".
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string locale = Environment(name);
        if (locale.empty()) continue;
        // Without a separator the search gives npos, and substr then keeps the whole name.
        std::string code = locale.substr(0, locale.find_first_of("_.@"));
        // The mask keeps the argument in the range of an unsigned char; a negative value would be
        // undefined behaviour in the C character functions.
        if (code.empty() || !std::ranges::all_of(code, [](char letter) { return std::isalpha(letter & 0xff); })) {
            return "en";
        }
        std::ranges::transform(code, code.begin(), [](char letter) { return std::tolower(letter & 0xff); });
        return code == "c" || code == "posix" ? "en" : code;
    }
    return "en";
}

void ReadSettings(const std::filesystem::path& file, Settings& settings) {
    // A file that can't be read counts as empty text, and a failed parse as a default Json, so the
    // object check below answers for both.
    const Json json = Json::Parse(ReadFile(file).value_or("")).value_or(Json());
    if (!json.IsObject()) throw std::runtime_error("Cannot read a JSON object from " + file.string());

    const ValueRef record = ValueRef::Of(settings);
    // Fields are written one by one, so a throw can leave the settings half filled; the caller's
    // copy is dropped with the exception.
    for (const auto& [name, value] : json.Members()) {
        const std::optional<std::size_t> index = record.FieldIndex(name);
        if (!index) throw std::runtime_error("There is no setting " + name);
        if (!ReadJson(value, record.Children()[*index])) throw std::runtime_error("Wrong value for setting " + name);
    }
}

void CheckBaseUrl(std::string& url) {
    // Empty means "not set" and must stay so, since the game later tests for it to choose a
    // server.
    if (url.empty()) return;
    if (!url.starts_with("http://") && !url.starts_with("https://")) {
        throw std::runtime_error("A server address begins with http:// or https://, unlike " + url);
    }
    if (!url.ends_with('/')) url += '/';
}

} // namespace

LaunchArguments::LaunchArguments(CommandLine& line) : dataFolder(DefaultDataFolder()) {
    line.Option("--data", dataFolder, "The folder of the save (default: lanterndeep in the XDG data folder)")
        .Option("--server", serverUrl, "Play against this server instead of the embedded one")
        .Option("--lang", language, "The device's language, ja or en, which a new save starts in")
        .Option("--settings", settingsFile, "A JSON object of deployment settings (those of src/foundation/settings.h)")
        .Option("--seed", seed, "Makes the draws repeatable")
        .Flag("--debug", debug, "Shows the developer menus")
        .Flag("--debug-translate", debugTranslate, "Puts a shortcut past all progress on the title screen");
}

LaunchOptions LaunchArguments::Options() const {
    LaunchOptions options;
    Settings& settings = options.settings;
    // The file comes first so that the command line can override it. The data folder and the
    // language are overwritten even when their options are absent.
    if (!settingsFile.empty()) ReadSettings(settingsFile, settings);
    settings.dataFolder = dataFolder;
    // The flags can only switch a mode on: one that the file enabled stays enabled without the
    // flag.
    settings.debugMode |= debug;
    settings.debugTranslateMode |= debugTranslate;
    if (!serverUrl.empty()) settings.serverUrl = serverUrl;
    for (std::string* url : {&settings.serverUrl, &settings.contentUrl, &settings.webUrl}) CheckBaseUrl(*url);

    if (!language.empty() && language != "ja" && language != "en") {
        throw std::runtime_error("The language is ja or en, not " + language);
    }
    settings.deviceLanguage = language.empty() ? SystemLanguage() : language;
    // A negative number, such as the default -1, leaves the seed unset, while 0 is a seed like any
    // other.
    if (seed >= 0) options.seed = seed;
    return options;
}
