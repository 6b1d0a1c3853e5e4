/*
 * Chooses a person's text index by tests in a fixed order: notability, then job, then, for a
 * general, whether his campaign finds an army under his command.
 */
#include "persons/PersonJobText.h"

#include "persons/Person.h"
#include "persons/PersonCampaign.h"
#include "persons/PersonThresholds.h"

namespace
{

bool CommandsArmyOfHisCastle(const CPerson& person, const CCastleList* pCastles)
{
    // With no castle list or no campaign the answer is false, and a general keeps the plain
    // general's text.
    const CPersonCampaign* pCampaign = person.GetCampaign();
    return pCastles && pCampaign && pCampaign->HasArmyCommandedBy(*pCastles, person);
}
} // namespace

int32_t GAME_GetPersonJobTextIndex(const CPerson* pPerson, const CCastleList* pCastles)
{
    // Must stay first, as the switch below reads pPerson without a null test.
    if (!pPerson || !pPerson->HasStatAbove(NOTABLE_THRESHOLD))
        return PERSON_TEXT_NOT_NOTABLE;
    switch (pPerson->m_dwJob)
    {
    case PERSON_JOB_GENERAL:
        return CommandsArmyOfHisCastle(*pPerson, pCastles) ? PERSON_TEXT_ARMY_COMMANDER : PERSON_TEXT_GENERAL;
    case PERSON_JOB_VISITOR:
        return PERSON_TEXT_VISITOR;
    case PERSON_JOB_UNASSIGNED:
        return PERSON_TEXT_UNASSIGNED;
    case PERSON_JOB_NINJA:
        return PERSON_TEXT_NINJA;
    case PERSON_JOB_RULER:
        return PERSON_TEXT_RULER;
    case PERSON_JOB_GOVERNOR:
        return PERSON_TEXT_GOVERNOR;
    default:
        return PERSON_TEXT_OTHER_JOB;
    }
}
