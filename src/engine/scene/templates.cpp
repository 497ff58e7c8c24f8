/*
 * Keeps one shared table from path to node factory: registering a path again replaces the earlier
 * factory, and instantiating an unknown one is reported.
 */
#include "engine/scene/templates.h"

#include "engine/core/misses.h"
#include "engine/core/registry.h"

Templates& Templates::Instance() {
    return Shared<Templates>();
}

void Templates::Register(std::string path, Factory factory) {
    factories[std::move(path)] = std::move(factory);
}

bool Templates::Has(std::string_view path) const {
    return factories.contains(path);
}

Node* Templates::Instantiate(std::string_view path) const {
    const auto found = factories.find(path);
    if (found != factories.end()) return &found->second();
    Misses::Report("template", path);
    return nullptr;
}
