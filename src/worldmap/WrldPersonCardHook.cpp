/*
 * Holds the hooks for the person cards in four separate slots, so registering one kind leaves the
 * others as they were. Builders are handed back as they are, possibly null, while the readers are
 * called here and have a fallback when none is registered.
 */
#include "worldmap/WrldPersonCardHook.h"

namespace
{
PersonCardBuilder& PersonCard()
{
    static PersonCardBuilder s_pBuilder = nullptr;
    return s_pBuilder;
}
} // namespace

void WRLD_RegisterPersonCard(PersonCardBuilder pBuilder)
{
    PersonCard() = pBuilder;
}

PersonCardBuilder WRLD_GetPersonCardBuilder()
{
    return PersonCard();
}

namespace
{
struct SWrldPersonnelCard
{
    PersonCardBuilder pBuilder = nullptr;
    RetirementReader pReader = nullptr;
};

SWrldPersonnelCard& PersonnelCard()
{
    static SWrldPersonnelCard s_card;
    return s_card;
}
} // namespace

void WRLD_RegisterPersonnelCard(PersonCardBuilder pBuilder, RetirementReader pReader)
{
    // Builder and reader are replaced as a pair, so passing a null reader also drops the earlier
    // one.
    PersonnelCard() = {pBuilder, pReader};
}

PersonCardBuilder WRLD_GetPersonnelCardBuilder()
{
    return PersonnelCard().pBuilder;
}

bool WRLD_IsRetirementConfirmed(const CDDDialog& card)
{
    // Without a reader the answer is false, so an unread card never counts as a confirmed
    // retirement.
    return PersonnelCard().pReader && PersonnelCard().pReader(card);
}

namespace
{
PersonnelOutcomeReader& PersonnelOutcome()
{
    static PersonnelOutcomeReader s_pReader = nullptr;
    return s_pReader;
}
} // namespace

void WRLD_RegisterPersonnelOutcome(PersonnelOutcomeReader pReader)
{
    PersonnelOutcome() = pReader;
}

SPersonnelCardOutcome WRLD_ReadPersonnelOutcome(const CDDDialog& card)
{
    // Without a reader the caller gets a default outcome rather than an error.
    return PersonnelOutcome() ? PersonnelOutcome()(card) : SPersonnelCardOutcome();
}

namespace
{
ForeignPersonCardBuilder& ForeignPersonCard()
{
    static ForeignPersonCardBuilder s_pBuilder = nullptr;
    return s_pBuilder;
}
} // namespace

void WRLD_RegisterForeignPersonCard(ForeignPersonCardBuilder pBuilder)
{
    ForeignPersonCard() = pBuilder;
}

ForeignPersonCardBuilder WRLD_GetForeignPersonCardBuilder()
{
    return ForeignPersonCard();
}
