// The battle runner's sample set-ups ("data\bttl3d\setups\<name>.bts"): small battles of computer
// armies the way the preparation screen hands them over, each division led by a general generated
// for the battle from the tree's person data, the generals kept whole in the set-up's campaign data.
// Side 0 holds the even army slots and stands in the north facing south, side 1 the odd slots in
// the south facing north; two armies of a side stand beside each other. In the castle assault side 1
// holds the castle in the middle of the map. An army is beaten when both its flags have fallen or its
// last division is lost, the castle's assailants when the castle still stands after 4800 steps: no
// loss before the lines meet (a general struck by an early arrow, a reserve division lost off the
// map) ends a battle that has not been fought, and every battle still ends with a victory or a
// defeat.
#include "BuildContext.h"
#include "battle/BattleSetupFile.h"

#include "foundation/RandStream.h"
#include "persons/Person.h"

#include <filesystem>
#include <vector>

namespace
{
constexpr const char* PERSON_DATA_FOLDER = "data\\cmn";
constexpr int32_t PERSON_ID_BASE = 1000;
// The player id of the local human player, and the civilization whose unit types the tree carries.
constexpr int32_t LOCAL_PLAYER_ID = 100;
constexpr int32_t CIVILIZATION = 9;
// The armies' nation colours (red, blue, yellow, green), so that the sides tell apart at a glance.
constexpr int32_t ARMY_NATION_COLOURS[4] = {0, 4, 2, 11};
constexpr int32_t CELL_SIZE = 64;
// The persons' generation draws on stream 0: every sample starts from the same state.
constexpr DWORD SAMPLE_PERSON_SEED = 20261214;
// Division kinds by slot (0 lancers with pikemen, 1 knights, 2 light horse, 3 archers, 4 pikemen).
constexpr int32_t DIVISION_TYPES[12] = {1, 0, 4, 3, 0, 4, 3, 2, 0, 3, 4, 2};
// A summer morning: the battle ends long before sunset.
const CDate BATTLE_DATE(2006, 5, 10, 9, 0);
// The defenders of the castle stand this far north of the middle, inside the walls.
constexpr int32_t CASTLE_SETUP_SHIFT = 300;
// The armies' defeat conditions (the unit-group flags of the army set-up): beaten once both flags
// have fallen or the last division is lost (without a time to hold out, no victory by it); or, for
// the castle's assailants, beaten once the castle still stands after so many AI ticks (an army thinks
// every 16th step).
constexpr DWORD GROUP_FLAGS_OR_DIVISIONS = 0x2;
constexpr DWORD GROUP_TIME_LIMIT = 0x4;
constexpr int32_t ASSAULT_AI_TICKS = 300;

struct SSample
{
    const char* szName;
    // The map's name after "bttl_data_TerrainData_Cirn_", its side in cells, its battlefield id.
    const char* szMap;
    int32_t nMapCells;
    int32_t nBattlefieldID;
    int32_t nArmies;
    std::vector<int32_t> divisionSlots;
    int32_t nTroops;
    // The army formations of sides 0 and 1.
    int32_t anFormation[2];
    // The distance between the two sides' lines (field maps).
    int32_t nSideDistance;
    // The army of the local human player; -1: computers only.
    int32_t nLocalArmy;
    bool bCastle;
    // The set-up's weather kind: -1 the battle map's own, 5 drawn at the start of the battle.
    int32_t nWeatherKind = -1;
};

// Small armies, so that a battle is fought in a few hundred to a few thousand steps.
const std::vector<SSample>& Samples()
{
    static const std::vector<SSample> samples = {
        {"field_duel", "F5", 112, -1, 2, {0, 1, 2, 3, 4, 5}, 20, {1, 1}, 2400, -1, false},
        {"field_command", "F5", 112, -1, 2, {0, 1, 2, 3, 4, 5}, 20, {1, 1}, 2400, 0, false},
        {"four_armies_reserves", "F5", 112, -1, 4, {0, 1, 2, 3, 12, 13, 15, 20}, 16, {1, 1}, 2400, -1, false},
        {"castle_assault", "C10", 96, 10, 2, {0, 1, 2, 3, 4, 5}, 16, {2, 8}, 0, -1, true},
        {"field_random_weather", "F5", 112, -1, 2, {0, 1, 2, 3, 4, 5}, 20, {1, 1}, 2400, -1, false, 5},
    };
    return samples;
}

int32_t GetSide(int32_t nArmy)
{
    return nArmy % 2;
}

void Place(const SSample& sample, int32_t nArmy, CArmyInfo& info)
{
    const int32_t nSize = sample.nMapCells * CELL_SIZE;
    const bool bNorth = GetSide(nArmy) == 0;
    const int32_t x = sample.nArmies > 2 ? (nArmy < 2 ? nSize / 4 : 3 * nSize / 4) : nSize / 2;
    int32_t y = nSize / 2 + (bNorth ? -sample.nSideDistance : sample.nSideDistance) / 2;
    if (sample.bCastle)
        y = bNorth ? nSize / 5 : nSize / 2 - CASTLE_SETUP_SHIFT;
    info.m_ptPosition = CPoint2i(x, y);
    info.m_Orientation.SetAngle(bNorth ? 180.0f : 0.0f);
}

// A person of the civilization's culture, of the division kind, with the sample's troops.
CPerson* MakeGeneral(int32_t nID, int32_t nDivisionType, int32_t nTroops)
{
    auto* pPerson = new CPerson(true);
    pPerson->InitRandom(nID, PERSON_DATA_FOLDER, nullptr, nullptr, CIVILIZATION, false, nullptr, 0, -1, nullptr);
    pPerson->SetCampaign(nullptr);
    pPerson->m_nID = nID;
    pPerson->m_nUnitType = nDivisionType;
    pPerson->m_nTroops = nTroops;
    return pPerson;
}

void MakeArmy(const SSample& sample, int32_t nArmy, CArmyInfo& info, CCampaignData& campaign)
{
    Place(sample, nArmy, info);
    info.m_nArmyFormationID = sample.anFormation[GetSide(nArmy)];
    info.m_eCivilization = CIVILIZATION;
    info.m_nNationID = 1 + nArmy;
    info.m_nNationColor = ARMY_NATION_COLOURS[nArmy];
    info.m_nLordID = PERSON_ID_BASE * (nArmy + 1);
    const bool bLocal = nArmy == sample.nLocalArmy;
    info.m_Player.m_nSlot = nArmy;
    info.m_Player.m_eType = bLocal ? CPlayer::PLAYER_HUMAN : CPlayer::PLAYER_COMPUTER;
    info.m_Player.m_nPlayerID = bLocal ? LOCAL_PLAYER_ID : LOCAL_PLAYER_ID + 1 + nArmy;
    for (int32_t nOther = 0; nOther < CPlayer::ARMY_SLOTS; ++nOther)
        info.m_Player.m_aRelation[nOther] =
            GetSide(nOther) == GetSide(nArmy) ? CPlayer::RELATION_ALLIED : CPlayer::RELATION_HOSTILE;
    if (sample.bCastle && GetSide(nArmy) == 0)
    {
        info.m_UnitGroupInfo.m_dwFlags = GROUP_TIME_LIMIT;
        info.m_UnitGroupInfo.m_nFrameLimit = ASSAULT_AI_TICKS;
    }
    else
    {
        info.m_UnitGroupInfo.m_dwFlags = GROUP_FLAGS_OR_DIVISIONS;
        info.m_UnitGroupInfo.m_nFrameLimit = -1;
    }
    for (int32_t nSlot = 0; nSlot < CArmyInfo::DIVISION_SLOTS; ++nSlot)
    {
        info.m_nGeneralIDs[nSlot] = CArmyInfo::NO_PERSON;
        info.SetDivInitBehaviour(static_cast<DWORD>(nSlot), CArmyInfo::DEFAULT_BEHAVIOUR);
    }
    for (int32_t nSlot : sample.divisionSlots)
    {
        const int32_t nID = PERSON_ID_BASE * (nArmy + 1) + nSlot;
        CPerson* pGeneral = MakeGeneral(nID, DIVISION_TYPES[nSlot % 12], sample.nTroops);
        campaign.AddPerson(pGeneral);
        info.m_nGeneralIDs[nSlot] = nID;
        info.AddPerson(pGeneral);
    }
}

bool WriteSample(const SSample& sample, const std::string& output)
{
    MATH_SeedRandomStream(0, SAMPLE_PERSON_SEED);
    CBattleSetupFile file;
    CBattleInfo& setup = file.m_Setup;
    setup.m_strTerrainName = (std::string("bttl_data_TerrainData_Cirn_") + sample.szMap).c_str();
    setup.m_nBattlefieldID = sample.nBattlefieldID;
    setup.m_nBattleKind = 0;
    setup.m_Date = BATTLE_DATE;
    setup.m_nSetupValueA = sample.nWeatherKind;
    CCampaignData& campaign = *file.m_pCampaignData;
    campaign.m_nPlayerNationID = 1;
    campaign.m_Date = BATTLE_DATE;
    for (int32_t nArmy = 0; nArmy < sample.nArmies; ++nArmy)
        MakeArmy(sample, nArmy, setup.m_aArmies[nArmy], campaign);
    return file.WriteFile(CBuildContext::PrepareOutput(output).c_str());
}
} // namespace

void DT_BuildSampleSetups(CBuildContext& context)
{
    // The generals' names come from the name lists.
    std::vector<std::filesystem::path> inputs;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(context.Source("persons/names"), ec))
        inputs.push_back(entry.path());
    for (const SSample& sample : Samples())
    {
        const std::string output =
            std::string(CBattleSetupFile::SAMPLE_FOLDER) + sample.szName + CBattleSetupFile::EXTENSION;
        if (context.IsUpToDate({output}, inputs))
            continue;
        if (!WriteSample(sample, output))
            return context.Fail("cannot write the sample set-up " + output);
        context.CountWritten();
    }
}
