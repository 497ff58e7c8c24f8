/*
 * Draws one template path when the component is created, and hangs the instance under its own
 * node, renamed if a name was given.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "engine/scene/templates.h"

/// Puts one of several decorations, chosen at random, under its node. An empty path stands for none.
class RandomObjGenerator final : public Component {
public:
    explicit RandomObjGenerator(std::vector<std::string> templatePaths, std::string instanceObjectName = {})
        : templatePaths(std::move(templatePaths)), instanceObjectName(std::move(instanceObjectName)) {}

private:
    void OnCreate() override {
        // Pick needs something to choose from, so an empty list ends here.
        if (templatePaths.empty()) return;
        const std::string& path = Random::Instance().Pick(templatePaths);
        // An empty path takes part in the draw like any other, so adding more of them makes a bare
        // node likelier.
        Node* decoration = path.empty() ? nullptr : Templates::Instance().Instantiate(path);
        if (!decoration) return;
        if (!instanceObjectName.empty()) decoration->name = instanceObjectName;
        GetNode().Add(*decoration);
    }

    std::vector<std::string> templatePaths;
    std::string instanceObjectName;
};
