// What appointing a governor risks and what it came to. The palace asks the risks first to warn
// the player, then appoints; the answer of the persons concerned is theirs to give.
#pragma once

#include <cstdint>

// Whether a person moved to a post might refuse it and rise, whether the post is below the one he
// leaves, and whether the castle he goes to is larger than his own.
struct SPostChangeRisk
{
    bool bMightRebel = false;
    bool bDemotion = false;
    bool bLargerCity = false;

    bool Any() const { return bMightRebel || bDemotion; }
};

enum class EGovernorAppointment : int32_t
{
    // The new governor took the castle.
    Appointed,
    // The governor that was refused to leave and rose with what follows him.
    OldGovernorRebelled,
    // The person refused the post and rose.
    NewGovernorRebelled,
    // He governs the castle already (or rules from it, at the capital).
    AlreadyGoverns,
    // Nothing changed: the person or castle is missing, the castle is another nation's, the
    // capital goes to its ruler alone, the person is not at home and grown, or the capital
    // cannot pay.
    NoSuchPerson,
    NoSuchCastle,
    ForeignCastle,
    CapitalIsTheRulers,
    NotAvailable,
    CannotPay,
};

struct SGovernorAppointment
{
    EGovernorAppointment eResult = EGovernorAppointment::NoSuchPerson;
    // The one who rose, and the nation he founded (-1 when none was founded).
    int32_t nRebelID = -1;
    int32_t nRebelNationID = -1;
};
