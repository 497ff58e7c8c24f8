#pragma once

struct IAPMaster;
struct IAPSeasonPackMaster;
struct SpecialPackMaster;

/// Opens the packs that arrive as presents. Everything is granted and saved before the call returns; the dialogs only
/// tell of it. An id without a row, or a kind that is not known, grants nothing.
///
/// The save has room for one free draw. So a special pack that holds one cannot be opened while another is pending:
/// the functions that say false have granted nothing, and have shown the pending draw instead.
class PackGrants {
public:
    static bool OnPurchasedIAPItem(const IAPMaster& pack);

    static void ApplySeasonPack(int month);
    static void ApplySeasonPack(const IAPSeasonPackMaster& pack);
    static bool ApplySpecialPack(int id);
    static bool ApplySpecialPack(const SpecialPackMaster& pack);

    /// The gacha of the pending free draw; 0 for none.
    static int GetNotAppliedGachaId();
    static void SetNotAppliedGachaId(int gachaId);
};
