/*
 * Checks that objects created through Shared belong to the current Registry and end with it,
 * newest first.
 */
#include "engine/core/registry.h"

#include <gtest/gtest.h>

namespace {

struct Journal {
    std::shared_ptr<std::string> text = std::make_shared<std::string>();
};

template <char letter>
struct Signer {
    // Asking for the Journal here creates it before the Signer is complete, so it is destroyed
    // later and the destructor can still write to it.
    Signer() { Shared<Journal>(); }
    ~Signer() { *Shared<Journal>().text += letter; }
};

TEST(Registry, DestroysInReverseOrderAndLeavesNothingForTheNextRun) {
    std::shared_ptr<std::string> text;
    {
        Registry registry;
        Shared<Signer<'a'>>();
        Shared<Signer<'b'>>();
        text = Shared<Journal>().text;
    }
    EXPECT_EQ(*text, "ba");

    Registry next;
    EXPECT_EQ(next.Find<Journal>(), nullptr);
}

} // namespace
