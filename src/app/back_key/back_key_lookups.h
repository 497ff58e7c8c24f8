#pragma once

#include <algorithm>
#include <typeinfo>
#include <vector>

#include "app/dialogs/menu_dialog.h"
#include "engine/scene/world.h"

/// The links that the back key's chains are made of. Each is true when the press is used up.
namespace back_key {

enum class Match { Exact, AnySubclass };

/// Which of a dialog's buttons the key may press; they are tried in this order.
struct Buttons {
    bool close = false;
    bool single = false;
    bool cancel = false;
};
inline constexpr Buttons byCloseButton{.close = true};
inline constexpr Buttons byCancelButton{.cancel = true};

/// The newest that is active.
template <class T>
T* FindComponentInScene(Match match = Match::Exact) {
    const std::vector<T*> all = World::Instance().FindAll<T>();
    const auto found = std::find_if(all.rbegin(), all.rend(), [match](const T* candidate) {
        return match == Match::AnySubclass || typeid(*candidate) == typeid(T);
    });
    return found == all.rend() ? nullptr : *found;
}

/// Swallows the key, and closes nothing.
template <class T>
bool Exists() {
    return FindComponentInScene<T>() != nullptr;
}

template <class T>
bool HideComponent() {
    T* found = FindComponentInScene<T>();
    return found && found->Hide();
}

template <class T>
bool HideDetailDialog(Match match) {
    T* found = FindComponentInScene<T>(match);
    if (found) found->Hide();
    return found != nullptr;
}

template <class T>
bool HideMenuDialogFamily(Buttons by) {
    T* dialog = FindComponentInScene<T>();
    return dialog && ((by.close && dialog->HideByCloseButton()) || (by.single && dialog->HideIfSingleButtonDialog()) ||
                      (by.cancel && dialog->HideIfCancelButtonExist()));
}

/// A plain dialog that insists on an answer stays open, but swallows the key.
inline bool HideMenuDialog() {
    return HideMenuDialogFamily<MenuDialog>({.close = true, .single = true, .cancel = true}) || Exists<MenuDialog>();
}

/// Neither of these makes a manager that the scene does not have yet.
template <class Manager>
bool IsOpened() {
    Manager* manager = Manager::Existing();
    return manager && manager->IsOpened();
}

template <class Manager>
bool HidePanel() {
    Manager* manager = Manager::Existing();
    return manager && manager->Hide();
}

} // namespace back_key
