#pragma once

#include <string>
#include <vector>

namespace platform {

/// Shows web pages in the player's browser. Without a display, as in tests, it only remembers them. A page that cannot
/// be shown, as on a desktop without a browser, is named in a screen of its own, so that the player can copy its
/// address and open it elsewhere.
class UrlOpener final {
public:
    static UrlOpener& Instance();

    /// Addresses may come from the server, so anything but a plain http or https one is refused. False when the page
    /// was not opened; a browser that fails only after it was started is told of later.
    bool Open(const std::string& url);
    /// Hands a link of the game's own making to the app that it names. A desktop has no such apps, so this only
    /// remembers the link and answers false.
    bool OpenInApp(const std::string& link);

    /// Has the program open the address, without waiting for it. When it cannot be started, or fails within a few
    /// seconds, the page is named to the player instead. False when it could not be started.
    static bool Launch(const std::string& program, const std::string& url);

    /// The addresses that were accepted, oldest first.
    const std::vector<std::string>& Opened() const { return opened; }
    /// When false no browser opens, as on a desktop without one.
    bool available = true;

private:
    std::vector<std::string> opened;
};

} // namespace platform
