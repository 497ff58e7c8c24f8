/*
 * Gathers the server's families into one list, built anew on each call. Their functions are
 * declared here by hand, with no header, so a new family needs both a declaration and an entry in
 * the list. One that is left out of the list still compiles, but its routes, commands and tables
 * are missing from it.
 */
#include "server/family.h"

namespace server {

Family AvailabilityFamily();
Family UserFamily();
Family BanFamily();
Family BackupFamily();
Family RepairFamily();
Family BundleFamily();
Family NewsFamily();
Family PresentFamily();
Family CampaignFamily();
Family TextFamily();
Family RankingFamily();
Family TournamentFamily();
Family GachaLogFamily();
Family BoardFamily();
Family QuestionFamily();
Family StoryFamily();
Family WebFamily();

std::vector<Family> AllFamilies() {
    // clang-format off
    return {
        AvailabilityFamily(),
        UserFamily(),
        BanFamily(),
        BackupFamily(),
        RepairFamily(),
        BundleFamily(),
        NewsFamily(),
        PresentFamily(),
        CampaignFamily(),
        TextFamily(),
        RankingFamily(),
        TournamentFamily(),
        GachaLogFamily(),
        BoardFamily(),
        QuestionFamily(),
        StoryFamily(),
        WebFamily(),
    };
    // clang-format on
}

} // namespace server
