/*
 * Moves an army between the lobby and a profile stream through a temporary person list. On saving,
 * that list only borrows the army's generals; on loading, each general ends up either owned by the
 * army or deleted. In both directions the list is emptied without deletion before the profile goes
 * away.
 */
#include "lobby/LobbyArmyProfile.h"

#include "foundation/Log.h"
#include "lobby/LobbyArmy.h"
#include "persons/Person.h"
#include "persons/PersonList.h"
#include "persons/PersonRecordList.h"
#include "shell/MultiSetupArmy.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

bool CLobbyArmyProfile::SaveArmyProfile(CFileStream& stream, CLobbyArmy& army, const SLobbyProfileValues& values,
                                        const std::vector<int32_t>& otherNations)
{
    auto pGenerals = std::make_unique<CPersonRecordList>();
    CPersonRecordList& generals = *pGenerals;
    // The commander first, so that he commands again when the profile is read.
    if (CPerson* pCommander = army.GetGenerals().FindByID(army.GetCommanderID()))
        generals.m_List.Add(pCommander);
    for (CPerson* pGeneral : army.GetGenerals())
        if (pGeneral->GetID() != army.GetCommanderID())
            generals.m_List.Add(pGeneral);
    // The profile takes over the list object, but the reference stays good because the object
    // itself does not move.
    CMultiSetupArmy profile(std::move(pGenerals));
    profile.m_nNation = values.nNation;
    profile.m_nSide = values.nTeam;
    profile.m_nColour = values.nColour;
    profile.m_nGold = army.GetGold();
    profile.m_nChosenGeneral = army.GetCommanderID();
    for (int32_t nNation : otherNations)
        profile.m_otherNations.Add(nNation);
    const bool bWritten = profile.Write(stream);
    // The persons are the army's.
    generals.m_List.Clear(false);
    return bWritten;
}

bool CLobbyArmyProfile::LoadArmyProfile(CFileStream& stream, CLobbyArmy& army, int32_t nSlot,
                                        SLobbyProfileValues& values)
{
    // The values are reset before reading, so a failed read leaves them at their defaults and the
    // army untouched.
    values = SLobbyProfileValues();
    auto pGenerals = std::make_unique<CPersonRecordList>();
    CPersonRecordList& generals = *pGenerals;
    CMultiSetupArmy profile(std::move(pGenerals));
    if (!profile.Read(stream))
    {
        LOG_Message(100, "CLobbyArmyProfile: no army profile is read\n");
        return false;
    }
    // A stored gold of -1 keeps the army's present gold, which must be fetched before it is
    // overwritten below.
    const int32_t nGold = profile.m_nGold != -1 ? profile.m_nGold : army.GetGold();
    // Generals already bought are not paid for again; their ratings stay their prices, refunded
    // when one is dismissed as after a purchase in this lobby.
    army.SetGold(std::numeric_limits<int32_t>::max());
    std::vector<CPerson*> taken;
    // The order matters: the first general to join an army without a commander commands it.
    for (CPerson* pGeneral : generals.m_List)
        if (pGeneral && army.AddGeneral(pGeneral))
            taken.push_back(pGeneral);
    // Generals the army refused, for a full army or a repeated id, have no other owner and are
    // deleted here.
    for (CPerson* pGeneral : generals.m_List)
        if (std::find(taken.begin(), taken.end(), pGeneral) == taken.end())
            delete pGeneral;
    generals.m_List.Clear(false);
    // Saved ids may belong to the other slot, so 50002 becomes 2 in slot 0; the commander's id is
    // therefore read only afterwards.
    army.RenumberArmy(nSlot);
    army.SetGold(nGold);
    // A waiting bonus is added once to the restored gold: 300 with a bonus of 50 gives 350, and 50
    // is reported back.
    if (profile.m_bBonusGoldPending && profile.m_nBonusGold > 0)
    {
        army.SetGold(nGold + profile.m_nBonusGold);
        values.nBonusTaken = profile.m_nBonusGold;
    }
    values.nNation = profile.m_nNation;
    values.nTeam = profile.m_nSide;
    values.nColour = profile.m_nColour;
    values.nCommanderID = army.GetCommanderID();
    LOG_Message(200, "CLobbyArmyProfile: %d generals, %d gold taken from the profile\n", army.GetGenerals().GetCount(),
                army.GetGold());
    return true;
}
