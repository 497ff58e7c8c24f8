/*
 * Turns the arguments of a text into strings, in their order, and passes them to the shared
 * StringMasterManager, which fills the placeholders.
 */
#include "foundation/master/text.h"

#include "engine/core/number_text.h"
#include "foundation/master/string_master.h"

TextArgument::TextArgument(float number) : text(FloatText(number)) {}

TextArgument::TextArgument(double number) : text(DoubleText(number)) {}

std::string FormatText(std::string_view key, std::initializer_list<TextArgument> arguments) {
    std::vector<std::string> texts;
    for (const TextArgument& argument : arguments) texts.push_back(argument.text);
    return StringMasterManager::Instance().Get(key, texts);
}
