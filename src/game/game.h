#pragma once

#include <memory>

#include "engine/application/application.h"
#include "foundation/save/data_folder_lock.h"
#include "game/launch_options.h"

namespace server {
class EmbeddedServer;
}

/// One run of Lanterndeep, from taking the data folder to the orderly quit at its destruction.
class Game final {
public:
    /// Leaves the save and the tables usable, with no scene yet. Throws `std::runtime_error` when it cannot start.
    explicit Game(LaunchOptions options);
    ~Game();

    /// Runs the start-up steps; the first scene is there after the next frame.
    void Start(std::string firstScene = "lang");

    Application& GetApplication() { return application; }

private:
    DataFolderLock lock;
    std::unique_ptr<server::EmbeddedServer> embeddedServer;
    Application application;
};
