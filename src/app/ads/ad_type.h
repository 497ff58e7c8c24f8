#pragma once

/// Where an ad comes from. `Skip` stands for no ad at all, and the second source, `VAMP`, is never ready.
enum class AdType { Skip, AdMob, VAMP };
