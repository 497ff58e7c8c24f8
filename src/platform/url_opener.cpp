/*
 * Checks an address, remembers it and hands it to the system's browser. On Linux this starts a
 * separate process, which a node then polls every frame until it ends; elsewhere SDL opens the
 * page and reports at once. When the browser is unavailable, cannot be started or fails early, the
 * player gets a screen with the address to copy.
 */
#include "platform/url_opener.h"

#include <algorithm>

#include <SDL2/SDL_video.h>

#if defined(__linux__)
#include <spawn.h>
#include <sys/wait.h>
#else
#include <SDL2/SDL_misc.h>
#endif

#include "engine/core/registry.h"
#include "engine/core/text.h"
#include "engine/ui/ui.h"
#include "platform/clipboard.h"
#include "platform/host.h"
#include "platform/system_screen.h"

#if defined(__linux__)
// POSIX leaves this declaration to the program. It stands outside the namespace so that it names
// the C library's own variable.
extern char** environ;
#endif

namespace platform {
namespace {

/// A browser that fails does so at once; one that is still running after this has shown the page.
constexpr Seconds launchPatience = 10s;

// The scheme may be in any case. Spaces and control characters are refused anywhere in the
// address; the unsigned type keeps UTF-8 bytes above 127 from turning negative and being refused
// with them.
bool IsWebAddress(const std::string& url) {
    const std::string lower = text::ToLower(url);
    return (lower.starts_with("http://") || lower.starts_with("https://")) &&
           std::ranges::none_of(url, [](unsigned char c) { return c <= ' '; });
}

// SDL gives null while no video driver is initialised; "dummy" and "offscreen" are its drivers
// that show no window. The string_view makes the comparison one of text, not of pointers.
bool HasDisplay() {
    const char* name = SDL_GetCurrentVideoDriver();
    return name && name != std::string_view("dummy") && name != std::string_view("offscreen");
}

/// Says that the page could not be shown, with its address to copy.
class UnopenedPageScreen final : public SystemScreen {
public:
    explicit UnopenedPageScreen(const std::string& url) {
        name = "unopened_page";
        Box& panel = AddPanel(Translate("PLATFORM_PAGE_TITLE"));
        panel.Add(ui::Label(Translate("PLATFORM_PAGE_BODY")).Centered());
        panel.Add(ui::Inset(ui::Label(url, theme.caption).Plain().Wrap().Named("address")));
        Button& copy = ui::Button(Translate("PLATFORM_PAGE_COPY"), theme.secondary).Named("copy");
        // An ordinary button, not a closing one, so the screen stays open to show whether the
        // copying worked. The label is set further down, before any click can reach this handler.
        copy.OnClick([this, url] {
            copied->SetText(Translate(CopyToClipboard(url) ? "PLATFORM_PAGE_COPIED" : "PLATFORM_PAGE_NOT_COPIED"));
        });
        panel.Add(copied = ui::Label("", theme.caption).Centered());
        panel.Add(ui::Row(copy, ClosingButton(Translate("PLATFORM_CLOSE"), theme.primary).Named("close")).Equal());
    }

private:
    Handle<Label> copied;
};

void ShowUnopened(const std::string& url) {
    Spawn<UnopenedPageScreen>(url);
}

#if defined(__linux__)
/// Waits for the opener without holding up the game, and speaks up when it reports a failure early.
class BrowserLaunch final : public Node {
public:
    BrowserLaunch(pid_t child, std::string url) : Node("browser_launch"), child(child), url(std::move(url)) {
        KeepAcrossScenes();
    }

private:
    void OnStart() override {
        AfterRealTime(launchPatience, [this] { isPatient = false; });
    }

    void Update() override {
        int status = 0;
        // WNOHANG makes this return 0 at once while the child runs. Polling goes on after the
        // patience has run out, because the child's exit status must still be collected or it
        // stays behind as a zombie.
        const pid_t done = waitpid(child, &status, WNOHANG);
        if (done == 0) return;
        // An error from waitpid and a death by signal count as failures, like a non-zero exit
        // code. A code of 3 after 1 second names the page to the player; after 12 seconds it just
        // ends this node.
        const bool failed = done < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0;
        if (failed && isPatient) ShowUnopened(url);
        Destroy();
    }

    pid_t child;
    std::string url;
    bool isPatient = true;
};
#endif

} // namespace

UrlOpener& UrlOpener::Instance() {
    return Shared<UrlOpener>();
}

bool UrlOpener::Open(const std::string& url) {
    if (!IsWebAddress(url)) return false;
    opened.push_back(url);
    // Counts as opened although nothing is started.
    if (available && !HasDisplay()) return true;
#if defined(__linux__)
    if (available) return Launch("xdg-open", url);
#else
    if (available && SDL_OpenURL(url.c_str()) == 0) return true;
#endif
    ShowUnopened(url);
    return false;
}

bool UrlOpener::Launch(const std::string& program, const std::string& url) {
#if defined(__linux__)
    std::string name = program;
    std::string address = url;
    // The spawn call wants mutable characters and a null at the end of the list, hence the copies.
    // The address travels as one argument, with no shell to interpret it.
    std::vector<char*> arguments{name.data(), address.data(), nullptr};
    pid_t child = 0;
    // Looks the program up in PATH. The result is 0 on success and otherwise an error number, not
    // -1 with errno.
    if (posix_spawnp(&child, name.c_str(), nullptr, nullptr, arguments.data(), environ) == 0) {
        Spawn<BrowserLaunch>(child, url);
        return true;
    }
#endif
    ShowUnopened(url);
    return false;
}

bool UrlOpener::OpenInApp(const std::string& link) {
    opened.push_back(link);
    return false;
}

} // namespace platform
