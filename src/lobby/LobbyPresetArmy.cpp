#include "lobby/LobbyPresetArmy.h"

#include "castles/Castle.h"
#include "castles/CastleResource.h"
#include "foundation/Log.h"
#include "foundation/RandStream.h"
#include "lobby/LobbyArmy.h"
#include "persons/Person.h"
#include "persons/PersonList.h"

#include <algorithm>

namespace
{
// Copies a person through his own record: packed as a one-person list and read back, so that a
// field added to the person one day is copied without this file knowing of it.
CPerson* PresetArmyCopyByRecord(CPerson& source)
{
    CPersonList one;
    one.Add(&source);
    std::vector<BYTE> bytes(static_cast<size_t>(std::max(0, one.GetPackedSize())));
    if (bytes.empty())
        return nullptr;
    one.PackToBuffer(bytes.data(), static_cast<int32_t>(bytes.size()));
    one.Clear(false);
    CPersonList copy;
    if (!copy.UnpackFromBuffer(bytes.data(), static_cast<int32_t>(bytes.size())) || copy.GetCount() != 1)
    {
        copy.Clear(true);
        return nullptr;
    }
    CPerson* pCopy = *copy.begin();
    copy.Clear(false);
    return pCopy;
}

bool PresetArmyIsGeneral(const CPerson* pPerson)
{
    return pPerson && (pPerson->GetJob() & PERSON_JOB_GENERAL) != 0;
}

// The job flag, not the campaign's answer: the lobby's persons may stand in no campaign.
bool PresetArmyIsRuler(const CPerson* pPerson)
{
    return pPerson && (pPerson->GetJob() & PERSON_JOB_RULER) != 0;
}
} // namespace

CPerson* CLobbyPresetArmy::CopyGeneral(CPerson& source, int32_t nNewID)
{
    CPerson* pCopy = PresetArmyCopyByRecord(source);
    if (!pCopy)
        return nullptr;
    pCopy->m_nID = nNewID;
    pCopy->m_nCommanderID = -1;
    pCopy->m_pCommander = nullptr;
    pCopy->SetCampaign(nullptr);
    // Outside the campaign his name is his own texts, not the campaign's entry under his id: a
    // listed copy would be named by whoever the text table keeps under the new id.
    pCopy->m_bListed = false;
    pCopy->SetOverallRating(source.GetOverallRating());
    return pCopy;
}

int32_t CLobbyPresetArmy::DrawComposition()
{
    return MATH_RandomInRange(1, 3, 0, __FILE__, __LINE__) - 1;
}

void CLobbyPresetArmy::GiveUnitTypes(std::vector<CPerson*>& generals, int32_t nComposition, CCastle* pStocks)
{
    const int32_t nChosen = std::clamp(nComposition, 0, 2);
    int32_t anGiven[4] = {};
    for (CPerson* pGeneral : generals)
    {
        int32_t nType = -1;
        for (int32_t i = 0; i < 4 && nType == -1; ++i)
        {
            const int32_t nCandidate = LOBBY_UNIT_TYPE_ORDER[i];
            const int32_t nFull = CCastle::GetDivisionFullStrength(nCandidate);
            int32_t* pStock = pStocks ? pStocks->m_Resource.GetSoldierCount(nCandidate) : nullptr;
            if (anGiven[i] >= LOBBY_COMPOSITIONS[nChosen][i] || (pStocks && (!pStock || *pStock < nFull)))
                continue;
            ++anGiven[i];
            nType = nCandidate;
            if (pStock)
                *pStock -= nFull;
        }
        pGeneral->SetUnitType(nType);
        pGeneral->SetTroopCount(nType == -1 ? 0 : CCastle::GetDivisionFullStrength(nType));
    }
}

int32_t CLobbyPresetArmy::AddRandomGenerals(CLobbyArmy& army, int32_t nCulture, int32_t nNationID, int32_t nFirstID,
                                            std::vector<CPerson*>* pJoined)
{
    constexpr int32_t PERSON_TYPE_RANDOM_GENERAL = 6;
    constexpr int32_t SEX_MALE = 0;
    int32_t nJoined = 0;
    for (int32_t nID = nFirstID; !army.GetHolders().IsFull(); ++nID)
    {
        auto* pGeneral = new CPerson(true);
        pGeneral->m_nID = nID;
        // Born in no castle of a campaign: the lobby's generals belong to none.
        const int32_t nNameCulture = nCulture >= 1 && nCulture <= 9 ? nCulture : 1;
        if (!pGeneral->InitRandom(nID, "data\\cmn", nullptr, nullptr, nNameCulture, false, nullptr, SEX_MALE, -1,
                                  nullptr))
        {
            LOG_Message(200, "AddRandomGenerals: no random general of culture %d can be made\n", nNameCulture);
            delete pGeneral;
            break;
        }
        pGeneral->SetCampaign(nullptr);
        // Born in no castle, a man of a culture without family names has no full name of his
        // own: he is known by the name he is called.
        if (pGeneral->m_szName[0] == '\0')
            CPerson::SetText(pGeneral->m_szName, pGeneral->m_szCommonName);
        pGeneral->m_nPersonType = PERSON_TYPE_RANDOM_GENERAL;
        pGeneral->m_dwJob = PERSON_JOB_GENERAL;
        pGeneral->m_nNationID = nNationID;
        pGeneral->m_nUnitType = -1;
        pGeneral->m_nTroops = 0;
        // The gold is spent: the army never takes a general it cannot pay for.
        if (!army.AddGeneral(pGeneral))
        {
            delete pGeneral;
            break;
        }
        army.RecordSource(nID, -1);
        if (pJoined)
            pJoined->push_back(pGeneral);
        ++nJoined;
    }
    return nJoined;
}

int32_t CLobbyPresetArmy::BuildPresetArmy(CLobbyArmy& army, const std::vector<CPerson*>& available, int32_t nFirstID,
                                          int32_t nComposition, CCastle* pStocks)
{
    if (army.GetGenerals().GetCount() != 0)
        return 0;
    std::vector<CPerson*> candidates;
    for (CPerson* pPerson : available)
        if (pPerson && pPerson->IsAdult() && (PresetArmyIsRuler(pPerson) || PresetArmyIsGeneral(pPerson)))
            candidates.push_back(pPerson);
    auto leader = std::find_if(candidates.begin(), candidates.end(), [](CPerson* p) { return PresetArmyIsRuler(p); });
    if (leader == candidates.end())
        leader = candidates.begin();
    if (leader == candidates.end())
        return 0;
    std::vector<CPerson*> order{*leader};
    candidates.erase(leader);
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](CPerson* a, CPerson* b) { return a->GetLeadership(false) > b->GetLeadership(false); });
    for (CPerson* pCandidate : candidates)
        if (!PresetArmyIsRuler(pCandidate))
            order.push_back(pCandidate);
    std::vector<CPerson*> bought;
    int32_t nNextID = nFirstID;
    for (CPerson* pSource : order)
    {
        if (army.GetHolders().IsFull())
            break;
        CPerson* pGeneral = CopyGeneral(*pSource, nNextID);
        if (!pGeneral)
            continue;
        pGeneral->m_dwJob = PERSON_JOB_GENERAL;
        if (!army.AddGeneral(pGeneral))
        {
            // The gold does not cover him: the cheaper ones after him may still be bought.
            delete pGeneral;
            continue;
        }
        army.RecordSource(nNextID, pSource->GetID());
        ++nNextID;
        bought.push_back(pGeneral);
    }
    AddRandomGenerals(army, order.front()->m_nCulture, order.front()->GetNationID(), nNextID, &bought);
    GiveUnitTypes(bought, nComposition, pStocks);
    return static_cast<int32_t>(bought.size());
}
