/*
 * Turns an army list into separate person objects by packing it to bytes and reading them back,
 * then seats those persons in a side's division slots. The pointers CopyArmy returns belong to
 * kept, so they stay valid only as long as its entries do.
 */
#include "lobby/LobbyBattleArmy.h"

#include "army/ArmyInfo.h"
#include "persons/Person.h"
#include "persons/PersonList.h"

#include <algorithm>

std::vector<CPerson*> CLobbyBattleArmy::CopyArmy(const CPersonList& army, int32_t nCommanderID,
                                                 std::vector<std::unique_ptr<CPerson>>& kept)
{
    CPersonList source(army);
    std::vector<BYTE> bytes(static_cast<size_t>(std::max(0, source.GetPackedSize())));
    if (bytes.empty())
        return {};
    source.PackToBuffer(bytes.data(), static_cast<int32_t>(bytes.size()));
    CPersonList copy;
    if (!copy.UnpackFromBuffer(bytes.data(), static_cast<int32_t>(bytes.size())))
        return {};
    std::vector<CPerson*> generals;
    for (CPerson* pGeneral : copy)
    {
        kept.emplace_back(pGeneral);
        if (pGeneral->GetID() == nCommanderID)
            generals.insert(generals.begin(), pGeneral);
        else
            generals.push_back(pGeneral);
    }
    // The persons already belong to kept, so the list must let go of them without deleting them.
    copy.Clear(false);
    return generals;
}

void CLobbyBattleArmy::PlaceGenerals(CArmyInfo& side, const std::vector<CPerson*>& generals)
{
    side.ClearPersons();
    for (int32_t nSlot = 0; nSlot < CArmyInfo::DIVISION_SLOTS; ++nSlot)
    {
        const bool bHeld = nSlot < static_cast<int32_t>(generals.size());
        if (bHeld)
            side.AddPerson(generals[nSlot]);
        // With 3 generals, slots 0 to 2 take their ids and the later slots NO_PERSON; generals
        // beyond DIVISION_SLOTS are not added.
        side.SetGeneralID(static_cast<DWORD>(nSlot), bHeld ? generals[nSlot]->GetID() : CArmyInfo::NO_PERSON);
    }
}
