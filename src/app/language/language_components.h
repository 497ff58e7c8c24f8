#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "foundation/master/string_master.h"

// Parts of a screen that depend on the language. None follows a change of it, as that reloads the scene.

/// Its node shows in that language only.
class LanguageFilter final : public Component {
public:
    using Language = StringMasterManager::Language;

    explicit LanguageFilter(Language language) : language(language) {}

private:
    void OnCreate() override { GetNode().SetActive(StringMasterManager::CurrentLanguage() == language); }

    Language language;
};

/// Shows one node in Japanese and the other otherwise.
class LangObjExchanger final : public Component {
public:
    LangObjExchanger(Node& japanese, Node& other) : jaObj(japanese), notJaObj(other) {}

private:
    void OnEnable() override;

    Handle<Node> jaObj;
    Handle<Node> notJaObj;
};

/// Makes its label's text larger or smaller in some languages, unless something else has resized it by then.
class LocalizedFontSizeSetting final : public Component {
public:
    explicit LocalizedFontSizeSetting(std::map<StringMasterManager::Language, int> offsets)
        : offsets(std::move(offsets)) {}

private:
    void OnCreate() override;
    void OnStart() override;

    std::map<StringMasterManager::Language, int> offsets;
    float originalSize = 0;
};

/// Fills its label from the string table, and outside Japanese lets it shrink to fit. An empty key keeps the text.
class TextStringReplacer final : public Component {
public:
    explicit TextStringReplacer(std::string key, std::vector<std::string> arguments = {}, bool autoBestFit = true)
        : stringKey(std::move(key)), replaceArgs(std::move(arguments)), isAutoBestFit(autoBestFit) {}

private:
    void OnStart() override;

    std::string stringKey;
    std::vector<std::string> replaceArgs;
    bool isAutoBestFit;
};
