#pragma once

#include <string>
#include <string_view>

struct ServantMaster;
class Sprite;

/// A servant or an artifact, as the gacha's tables name it. The rest of the gacha treats the two alike through this.
struct GachaItem {
    static constexpr std::string_view servant = "servant";
    static constexpr std::string_view artifact = "artifact";

    /// The word for a kind, given in lower or upper case; empty for anything else.
    static std::string KindName(std::string_view kind);

    bool IsServant() const { return kind == servant; }
    bool IsArtifact() const { return kind == artifact; }
    bool IsKnownKind() const { return IsServant() || IsArtifact(); }
    const ServantMaster& AsServant() const;

    /// 0 and empty for an unknown kind.
    int Rarity() const;
    std::string Name() const;

    bool IsOwned() const;
    /// Adds one that is not owned yet.
    void Add() const;
    /// Returns the god balls that it pays. `copy` says which duplicate of a dry run it is, from 1.
    int AddDuplicate(int copy, bool isDryRun) const;

    Sprite Icon() const;
    Sprite IconFrame() const;
    Sprite IconBackground() const;
    /// Opens its detail sheet, for looking only.
    void ShowDetail(bool atMaxLevel, const std::string& notice) const;

    bool operator==(const GachaItem&) const = default;

    std::string_view kind;
    int id = 0;
};
