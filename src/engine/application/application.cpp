/*
 * Sets up the engine's services, runs one frame of them in a fixed order and shuts them down. Time
 * advances first, because physics takes its delta from it. Input is dispatched to the UI before
 * the world steps, and layout comes last, after the world's changes.
 */
#include "engine/application/application.h"

#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/net/http_client.h"
#include "engine/physics/physics.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"

Application::Application() {
    // Made before the world, so that they outlive the last node.
    Shared<Time>();
    HttpClient::Instance();
    Physics::Instance();
    Input::Instance();
    UiSystem::Instance();
    World::Instance();
}

// Runs before the member `registry` is destroyed, so the nodes can still reach the services while
// the world quits.
Application::~Application() {
    World::Instance().Quit();
}

void Application::Step(Seconds elapsed) {
    Time::Advance(elapsed);
    HttpClient::Instance().Poll();
    Physics::Instance().Step(Time::Delta());
    Input::Instance().BeginFrame();
    UiSystem::Instance().DispatchInput();
    World::Instance().Step();
    UiSystem::Instance().Layout();
}

void Application::Suspend() {
    Audio::Instance().SetSuspended(true);
    World::Instance().Suspend();
}

void Application::Resume() {
    Audio::Instance().SetSuspended(false);
    World::Instance().Resume();
}
