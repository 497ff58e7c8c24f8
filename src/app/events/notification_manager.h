#pragma once

#include <functional>
#include <map>
#include <memory>
#include <typeindex>

#include "app/events/events.h"
#include "engine/scene/signal.h"
#include "engine/scene/singleton_component.h"

/// The scene's event bus. An event is one of the structs in events.h:
///
///     NotificationManager::Regist<OnMaterialChanged>(*this, [this](const auto& event) { Refresh(event.ID); });
///     NotificationManager::Notify(OnMaterialChanged{id});
///
/// A handler lasts until its owner or the scene is gone, and also hears events while its owner is switched off.
class NotificationManager final : public SingletonComponent<NotificationManager> {
public:
    template <class Event>
    static void Regist(const Behaviour& owner, std::function<void(const Event&)> handler) {
        Instance().SignalOf<Event>().Connect(owner, std::move(handler));
    }

    /// Calls the event's handlers before it returns, in the order in which they subscribed.
    template <class Event>
    static void Notify(const Event& event) {
        if (NotificationManager* bus = Existing()) bus->SignalOf<Event>().Emit(event);
    }

private:
    template <class Event>
    Signal<const Event&>& SignalOf() {
        std::shared_ptr<void>& eventList = notificationDataList[typeid(Event)];
        if (!eventList) eventList = std::make_shared<Signal<const Event&>>();
        return *static_cast<Signal<const Event&>*>(eventList.get());
    }

    /// The handlers of each kind of event, in the order in which they subscribed.
    std::map<std::type_index, std::shared_ptr<void>> notificationDataList;
};
