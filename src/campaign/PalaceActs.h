// What the palace's acts on the campaign come to: a general sent to another castle, and a marriage
// proposed to another nation's person.
#pragma once

#include <cstdint>

enum class EPalaceTransfer : int32_t
{
    Done,
    NoSuchPerson,
    NoSuchCastle,
    // Only a general (and nothing more) is sent by the palace.
    NotAGeneral,
    // The castle is not of the general's nation.
    ForeignCastle,
    AlreadyThere,
    // Not free at home: away, with an army in the field, a visitor, an agent or the ruler.
    NotAvailable,
    // He would not go to a lesser castle and rose with what follows him: a nation more.
    Rebelled,
};

enum class EMarriageProposal : int32_t
{
    // Accepted, by what it did between the two nations.
    SameNation,
    PeaceMade,
    AlliesCloser,
    AllianceMade,
    // Refused, and whether the insult brought war.
    Refused,
    RefusedWithWar,
    // One of the two is missing, married already, or has no nation.
    Invalid,
};

inline bool IsMarriageAccepted(EMarriageProposal eOutcome)
{
    return eOutcome == EMarriageProposal::SameNation || eOutcome == EMarriageProposal::PeaceMade ||
           eOutcome == EMarriageProposal::AlliesCloser || eOutcome == EMarriageProposal::AllianceMade;
}
