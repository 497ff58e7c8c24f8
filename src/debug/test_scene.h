#pragma once

#include <string>

#include "engine/core/record.h"

class BigInt;

/// The smallest record, for trying the encoders on.
struct SerializeTestData {
    std::string Name;
    int Number = 0;
    RECORD_FIELDS(Name, Number)
};

using HugeNumberText = std::string (*)(const BigInt&);

/// Whether both write 2 doubled 1 to 200 times alike: "Test passed.", or the first number on which they differ.
std::string CompareHugeNumberTexts(HugeNumberText first, HugeNumberText second);

/// The scene "test", which the title's developer menu opens: a menu of the developers' own experiments.
void AssembleTestScene();
