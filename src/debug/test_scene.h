#pragma once

#include <string>

#include "engine/core/record.h"

/// The smallest record, for trying the encoders on.
struct SerializeTestData {
    std::string Name;
    int Number = 0;
    RECORD_FIELDS(Name, Number)
};

/// The scene "test", which the title's developer menu opens: a menu of the developers' own experiments.
void AssembleTestScene();
