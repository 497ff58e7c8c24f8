/*
 * Checks who hears an event, and in what order, as owners are destroyed and scenes change.
 */
#include "app/events/notification_manager.h"

#include "support/scene_fixture.h"

namespace {

using EventBus = SceneFixture;

TEST_F(EventBus, DeliversInOrderToOwnersThatLiveInThisScene) {
    std::string heard;
    const auto listen = [&](Node& owner, const char* name) {
        NotificationManager::Regist<OnMaterialChanged>(
            owner, [&heard, name](const auto& event) { heard += name + std::to_string(event.ID); });
    };
    Node& kept = Spawn();
    kept.KeepAcrossScenes();
    Node& doomed = Spawn();
    listen(kept, "a");
    listen(doomed, "b");
    listen(Spawn(), "c");

    // Nobody listens for this type, so it adds nothing to the text.
    NotificationManager::Notify(OnSystemDisableDataUpdate{});
    NotificationManager::Notify(OnMaterialChanged{1});
    doomed.Destroy();
    Step();
    NotificationManager::Notify(OnMaterialChanged{2});
    World::Instance().RegisterScene("next", [&] { listen(Spawn(), "d"); });
    World::Instance().LoadScene("next");
    Step();
    NotificationManager::Notify(OnMaterialChanged{3});

    // All three hear 1, and 2 misses the destroyed "b". After the scene change only "d" hears 3:
    // keeping the node of "a" does not keep its registration.
    EXPECT_EQ(heard, "a1b1c1a2c2d3");
}

} // namespace
