/*
 * Reads an enum's names and numbers out of its declaration's text, then answers lookups by
 * scanning the entries in order. The names are views into that text, which must outlive them.
 */
#include "engine/core/named_enum.h"

#include "engine/core/number_text.h"

namespace {

std::string_view Trim(std::string_view name) {
    while (name.starts_with(' ')) name.remove_prefix(1);
    while (name.ends_with(' ')) name.remove_suffix(1);
    return name;
}

} // namespace

Enumerators::Enumerators(std::string_view list) {
    int next = 0;
    for (const std::string_view enumerator : SplitNameList(list)) {
        const std::size_t equals = enumerator.find('=');
        // With "NORMAL = 1, RARE", NORMAL takes 1 and RARE the following 2. Anything but a plain
        // number after the equals sign makes value() throw.
        if (equals != std::string_view::npos) next = ParseInt(enumerator.substr(equals + 1)).value();
        entries.push_back({Trim(enumerator.substr(0, equals)), next++});
    }
}

std::string_view Enumerators::NameOf(int value) const {
    for (const Entry& entry : entries) {
        if (entry.value == value) return entry.name;
    }
    return {};
}

std::optional<int> Enumerators::ValueOf(std::string_view name) const {
    for (const Entry& entry : entries) {
        if (entry.name == name) return entry.value;
    }
    return std::nullopt;
}

std::vector<std::string_view> SplitNameList(std::string_view list) {
    std::vector<std::string_view> names;
    while (!list.empty()) {
        const std::string_view name = list.substr(0, list.find(','));
        // The last item has no comma after it, hence the cap.
        list.remove_prefix(std::min(name.size() + 1, list.size()));
        if (!Trim(name).empty()) names.push_back(Trim(name));
    }
    return names;
}
