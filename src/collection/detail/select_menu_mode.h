#pragma once

/// From where a detail sheet was opened, which decides what it shows and offers.
enum class SelectMenuMode { NONE, IN_DECK, OUT_DECK, LOOK_ONLY, TRADE, OTHER_USER };
