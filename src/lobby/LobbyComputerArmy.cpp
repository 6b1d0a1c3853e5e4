#include "lobby/LobbyComputerArmy.h"

#include "foundation/Log.h"
#include "foundation/RandStream.h"
#include "lobby/LobbyArmy.h"
#include "lobby/LobbyPresetArmy.h"
#include "persons/Person.h"

#include <algorithm>

namespace
{
bool ComputerArmyIsRuler(const CPerson* pPerson)
{
    return pPerson && (pPerson->GetJob() & PERSON_JOB_RULER) != 0;
}

// A man of the nation who may serve: adult, male, holding some job.
bool ComputerArmyCanServe(const CPerson* pPerson)
{
    return pPerson && pPerson->IsAdult() && pPerson->m_bMale && pPerson->GetJob() != 0;
}
} // namespace

int32_t CLobbyComputerArmy::BuildComputerArmy(CLobbyArmy& army, const std::vector<CPerson*>& nationPersons,
                                              int32_t nNationID, int32_t nFirstID, int32_t nComposition,
                                              CCastle* pCapital)
{
    if (army.GetGenerals().GetCount() != 0)
        return 0;
    CPerson* pRuler = nullptr;
    std::vector<CPerson*> choice;
    for (CPerson* pPerson : nationPersons)
    {
        if (!pRuler && ComputerArmyIsRuler(pPerson) && pPerson->IsAdult())
            pRuler = pPerson;
        else if (ComputerArmyCanServe(pPerson) && !ComputerArmyIsRuler(pPerson))
            choice.push_back(pPerson);
    }
    std::vector<CPerson*> joined;
    int32_t nNextID = nFirstID;
    // The ruler leads; then one man after another, each drawn from those not yet taken, while the
    // budget lasts. A man the budget does not cover ends the buying, as a spent budget would.
    while (army.GetGold() > 0 && !army.GetHolders().IsFull() && (pRuler || !choice.empty()))
    {
        CPerson* pSource = pRuler;
        if (!pSource)
        {
            const int32_t nLast = static_cast<int32_t>(choice.size()) - 1;
            const auto nDrawn = static_cast<size_t>(MATH_RandomInRange(0, nLast, 0, __FILE__, __LINE__));
            pSource = choice[std::min(nDrawn, choice.size() - 1)];
            choice.erase(choice.begin() + static_cast<std::ptrdiff_t>(std::min(nDrawn, choice.size() - 1)));
        }
        pRuler = nullptr;
        CPerson* pGeneral = CLobbyPresetArmy::CopyGeneral(*pSource, nNextID);
        if (!pGeneral)
            continue;
        pGeneral->m_dwJob = PERSON_JOB_GENERAL;
        pGeneral->m_nNationID = nNationID;
        if (!army.AddGeneral(pGeneral))
        {
            delete pGeneral;
            break;
        }
        army.RecordSource(nNextID, pSource->GetID());
        ++nNextID;
        joined.push_back(pGeneral);
    }
    // The nation has no one left: random characters of its culture fill the rest.
    if (choice.empty() && army.GetGold() > 0)
    {
        const int32_t nCulture =
            nationPersons.empty() || !nationPersons.front() ? 1 : nationPersons.front()->m_nCulture;
        CLobbyPresetArmy::AddRandomGenerals(army, nCulture, nNationID, nNextID, &joined);
    }
    CLobbyPresetArmy::GiveUnitTypes(joined, nComposition, pCapital);
    LOG_Message(200, "CLobbyComputerArmy: nation %d's army of %d generals, %d gold left\n", nNationID,
                static_cast<int32_t>(joined.size()), army.GetGold());
    return static_cast<int32_t>(joined.size());
}
