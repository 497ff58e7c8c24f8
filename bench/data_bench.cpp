#include <cstdio>

#include <benchmark/benchmark.h>

#include "content_check/game_tables.h"
#include "engine/core/files.h"
#include "foundation/master/master_tables.h"
#include "foundation/save/save_store.h"
#include "foundation/save/save_wrapper.h"
#include "foundation/settings.h"
#include "support/temp_folder.h"

namespace {

constexpr std::string_view key = "SERVANT_LV_SAVE_KEY_12";

struct EmptyGame {
    EmptyGame() { Settings::Instance().dataFolder = folder.Path(); }

    TempFolder folder;
    Registry registry;
};

/// Budget: 100 ns. The file is gone, so no read can be reaching it.
void SaveCachedRead(benchmark::State& state) {
    const EmptyGame game;
    SaveWrapper::SetInt(key, 7);
    SaveStore::Instance().Folder().WaitForWrites();
    RemovePath(game.folder.Path() / "es2");
    for (auto _ : state) {
        if (SaveWrapper::GetInt(key) != 7) state.SkipWithError("the read went to the file");
    }
}
BENCHMARK(SaveCachedRead);

/// Budget: 1.5 times SaveBareWriteAndRename. The files are written by the save's own thread; waiting for them every
/// so often counts its work, and keeps the writes from piling up faster than the disk takes them.
void SaveImmediateWrite(benchmark::State& state) {
    constexpr int writesBetweenWaits = 64;
    const EmptyGame game;
    int value = 0;
    for (auto _ : state) {
        SaveWrapper::SetInt(key, ++value);
        if (value % writesBetweenWaits == 0) SaveStore::Instance().Folder().WaitForWrites();
    }
    SaveStore::Instance().Folder().WaitForWrites();
}
BENCHMARK(SaveImmediateWrite)->UseRealTime();

void SaveBareWriteAndRename(benchmark::State& state) {
    const TempFolder folder;
    MakeFolder(folder.Path() / "es2");
    const std::string temporary = folder.Path() / "temporary";
    const std::string target = folder.Path() / "es2" / key;
    for (auto _ : state) {
        std::FILE* file = std::fopen(temporary.c_str(), "w");
        std::fputs("twelve bytes", file);
        std::fclose(file);
        std::rename(temporary.c_str(), target.c_str());
    }
}
BENCHMARK(SaveBareWriteAndRename)->UseRealTime();

/// Budget: 100 ms. The content check's declarations are the one list of all row structs.
void LoadAllTables(benchmark::State& state) {
    ContentCheck declared(ProjectFolders::OfThisBuild());
    DeclareGameTables(declared);
    std::size_t rowCount = 0;
    for (auto _ : state) {
        const EmptyGame game;
        rowCount = 0;
        for (const auto& [name, rows] : declared.RowLists()) {
            rows.Clear();
            MasterTables::Instance().Load(name, rows, UnevenLines::EndImport);
            rowCount += rows.Children().size();
        }
    }
    state.counters["rows"] = static_cast<double>(rowCount);
}
BENCHMARK(LoadAllTables)->Unit(benchmark::kMillisecond);

} // namespace
