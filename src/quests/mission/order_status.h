#pragma once

/// How far an order, a mission or an achievement has come. The numbers are saved.
enum class ORDER_STATUS { ACTIVE, CLEARED, GOT_REWARD };
