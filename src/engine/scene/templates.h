#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

class Node;

/// Node factories under their path, for the things that tables and pools ask for by name.
class Templates final {
public:
    /// Returns a node fresh from `Make`.
    using Factory = std::function<Node&()>;

    static Templates& Instance();

    void Register(std::string path, Factory factory);
    bool Has(std::string_view path) const;
    /// A new node that is not in the scene yet; null when there is no such template.
    Node* Instantiate(std::string_view path) const;

private:
    std::map<std::string, Factory, std::less<>> factories;
};
