// The stored campaign record. The writer writes version 146; the reader takes every version from 100
// on, each laying out the fields that existed then in the order below, so that start lists and saves
// of earlier builds still load:
//
//   100  campaign id, castle list, person list, nation list, state list
//   126+ the job list after the state list
//   101+ player nation, current nation, date, world-army list
//   105-114 a political-party list (read and dropped); 106+ the history list
//   102-103 the event database's four tables loose (entries, sub-entries, actions, preconditions);
//   104+ the whole event database
//   103+ campaign name and description; 107 a string list (dropped); 108+ the 40 campaign texts
//   109+ freed nation colours; 110-111 a person list (read and dropped)
//   111+ highest person id; 113+ highest nation id; 114+ fallen player person; 116+ reserved byte;
//   117+ advice order; 118+ old-age warning byte; 119+ four reserved ints
//   120-128 flag bytes that no rule reads (120: 78; 121: 86; 122-126: 88, the event year, then
//   7, 8, 11, 14, 14; 127-128: 92, the event year, 14), 128 the second date after them
//   129+ event year, special items, second date, [130+ event army], four event flag words
//   131+ effect direction, effect level (float), animated objects; 132 random seed; 133 event
//   threshold; 134 treaties; 135 campaign flags; 136 mission number; 137 four battle totals;
//   138+ last mission, last battle won (byte), mission event choice; 140 difficulty; 141
//   transferred persons; 142 highest territory id, territory list, second world-map flags;
//   143 two, 144 one, 145 two more second world-map values; 146 the second territory list.
#include "campaign/CampaignData.h"

#include "foundation/RecordFields.h"
#include "nations/Nation.h"
#include "nations/PoliticalParty.h"
#include "persons/Person.h"

#include "foundation/Log.h"
#include "foundation/StringLists.h"

#include <algorithm>

namespace
{
// The flag bytes of versions 120 to 128: before the event year, and after it.
struct SOldFlagBlock
{
    int32_t nVersion;
    int32_t nBefore;
    int32_t nAfter;
};
constexpr SOldFlagBlock OLD_FLAG_BLOCKS[] = {
    {120, 78, -1}, {121, 86, -1}, {122, 88, 7},  {123, 88, 8},  {124, 88, 11},
    {125, 88, 14}, {126, 88, 14}, {127, 92, 14}, {128, 92, 14},
};

bool SkipBytes(CFileStream& stream, int32_t nCount)
{
    BYTE b = 0;
    for (int32_t i = 0; i < nCount; ++i)
        if (!stream.ReadValue(b))
            return false;
    return true;
}

// Months away of an unborn or young person of a version-110 scratch list.
constexpr int32_t GROWN_UP_AGE = 15;
constexpr int32_t MONTHS_PER_YEAR = 12;
} // namespace

bool CCampaignData::Write(CFileStream& stream)
{
    VerifyIntegrity();
    CRecordFieldWriter out(stream);
    out.Values(WRITE_VERSION, m_nCampaignID).Record(m_CastleList);
    out.Step([this](CFileStream& s) { return m_PersonList.Write(s, false); });
    out.Record(m_NationList).Record(m_StateList);
    out.Step([this](CFileStream& s) { return m_JobList.Write(s, false); });
    out.Values(m_nPlayerNationID, m_nCurrentNationID).Record(m_Date);
    out.Step([this](CFileStream& s) { return m_WorldArmyList.Write(s, false); });
    out.Step([this](CFileStream& s) { return m_HistoryList.Write(s, false); });
    out.Record(m_EventDB).Text(m_strCampaignName).Text(m_strCampaignDescription);
    for (const auto& entry : m_aCampaignTexts)
        for (const CMyString& text : entry)
            out.Text(text);
    out.Record(m_mapFreedNationColors).Values(m_nHighestPersonID, m_nHighestNationID, m_nFallenPlayerPersonID);
    out.Values(m_bEvilFactorEventEnabled).Record(m_AdviceOrder).Values(m_bOldAgeWarningShown).Array(m_anReserved);
    out.Values(m_nEventYear);
    out.Step([this](CFileStream& s) { return m_SpecialItemList.Write(&s, false); });
    out.Record(m_Date2).Values(m_nCampaignArmyID).Array(m_adwEventFlags);
    out.Values(m_ptEffectDirection.x, m_ptEffectDirection.y, m_fEffectLevel).Record(m_AnimatedObjList);
    out.Values(m_nRandomSeed, m_nClanWarTally).Record(m_TreatyList).Values(m_dwCampaignFlags, m_nMissionNumber);
    out.Array(m_anBattleTotals).Values(m_nLastMissionNumber, m_bLastBattleWon, m_nMissionEventChoice, m_nDifficulty);
    out.Record(m_TransferredPersonIDs).Values(m_nHighestTerritoryID);
    out.Step([this](CFileStream& s) { return m_TerritoryList.Write(s, false); });
    out.Values(m_dwWorld2Flags, m_nWorld2Value1, m_nWorld2Value2, m_nWorld2Value3, m_nWorld2Value4, m_nWorld2Value5);
    out.Step([this](CFileStream& s) { return m_TerritoryList2.Write(s, false); });
    out.Values(m_nSpecialCheatFlags, m_nBodyDoubleEndYear);
    return out.IsOk();
}

bool CCampaignData::Read(CFileStream& stream)
{
    Reset(true);
    int32_t nVersion = 0;
    if (!stream.ReadValue(nVersion) || nVersion < OLDEST_VERSION || nVersion > WRITE_VERSION)
    {
        LOG_Message(100, "CCampaignData::Read - unknown version %d\n", nVersion);
        return false;
    }
    if (!ReadFields(stream, nVersion))
    {
        LOG_Message(100, "CCampaignData::Read - campaign record of version %d does not read whole\n", nVersion);
        Reset(true);
        return false;
    }
    RaiseHighestIDs(nVersion);
    SetOwnerPointers();
    ConvertLinkIDsToRealPointers();
    VerifyIntegrity();
    return true;
}

bool CCampaignData::ReadFields(CFileStream& stream, int32_t nVersion)
{
    return ReadLists(stream, nVersion) && ReadEventsAndTexts(stream, nVersion) && ReadMiddleFields(stream, nVersion) &&
           ReadLateFields(stream, nVersion) && ReadNewestFields(stream, nVersion);
}

bool CCampaignData::ReadLists(CFileStream& stream, int32_t nVersion)
{
    CRecordFieldReader in(stream);
    in.Values(m_nCampaignID).Record(m_CastleList);
    in.Step([this](CFileStream& s) { return m_PersonList.Read(s, false); });
    in.Record(m_NationList).Record(m_StateList);
    if (nVersion >= 126)
        in.Step([this](CFileStream& s) { return m_JobList.Read(s, false); });
    if (nVersion >= 101)
    {
        in.Values(m_nPlayerNationID, m_nCurrentNationID).Record(m_Date);
        in.Step([this](CFileStream& s) { return m_WorldArmyList.Read(s, false); });
    }
    if (nVersion >= 105 && nVersion <= 114)
        in.Step(
            [](CFileStream& s)
            {
                CPoliticalPartyList dropped;
                return dropped.Read(s);
            });
    if (nVersion >= 106)
        in.Step([this](CFileStream& s) { return m_HistoryList.Read(s, false); });
    return in.IsOk();
}

bool CCampaignData::ReadEventsAndTexts(CFileStream& stream, int32_t nVersion)
{
    CRecordFieldReader in(stream);
    if (nVersion == 102 || nVersion == 103)
        in.Step(
            [this](CFileStream& s)
            {
                return m_EventDB.ReadEntryList(s) && m_EventDB.ReadSubEntryList(s) && m_EventDB.ReadActionTable(s) &&
                       m_EventDB.ReadPrecondTable(s);
            });
    else if (nVersion >= 104)
        in.Record(m_EventDB);
    if (nVersion >= 103)
        in.Text(m_strCampaignName).Text(m_strCampaignDescription);
    if (nVersion == 107)
        in.Step(
            [](CFileStream& s)
            {
                CMyStringList dropped;
                return dropped.Read(s);
            });
    if (nVersion >= 108)
        for (auto& entry : m_aCampaignTexts)
            for (CMyString& text : entry)
                in.Text(text);
    if (nVersion >= 109)
        in.Record(m_mapFreedNationColors);
    if (nVersion == 110 || nVersion == 111)
        in.Step([this](CFileStream& s) { return ReadOldScratchPersons(s); });
    if (nVersion >= 111)
        in.Values(m_nHighestPersonID);
    if (nVersion >= 113)
        in.Values(m_nHighestNationID);
    if (nVersion >= 114)
        in.Values(m_nFallenPlayerPersonID);
    return in.IsOk();
}

bool CCampaignData::ReadOldScratchPersons(CFileStream& stream)
{
    // These persons only ever had their months away raised; they are not the campaign's.
    CPersonList scratch;
    const bool bOk = scratch.Read(stream, false);
    for (CPerson* pPerson : scratch)
        pPerson->m_nAwayState =
            std::max(pPerson->m_nAwayState, (GROWN_UP_AGE - pPerson->GetAge(m_Date.GetYear())) * MONTHS_PER_YEAR);
    scratch.Clear(true);
    return bOk;
}

bool CCampaignData::ReadMiddleFields(CFileStream& stream, int32_t nVersion)
{
    CRecordFieldReader in(stream);
    if (nVersion >= 116)
        in.Values(m_bEvilFactorEventEnabled);
    if (nVersion >= 117)
        in.Record(m_AdviceOrder);
    if (nVersion >= 118)
        in.Values(m_bOldAgeWarningShown);
    if (nVersion >= 119)
        in.Array(m_anReserved);
    for (const SOldFlagBlock& block : OLD_FLAG_BLOCKS)
        if (block.nVersion == nVersion)
        {
            in.Step([&block](CFileStream& s) { return SkipBytes(s, block.nBefore); });
            if (block.nAfter >= 0)
                in.Values(m_nEventYear).Step([&block](CFileStream& s) { return SkipBytes(s, block.nAfter); });
        }
    if (nVersion == 128)
        in.Record(m_Date2);
    return in.IsOk();
}

bool CCampaignData::ReadLateFields(CFileStream& stream, int32_t nVersion)
{
    CRecordFieldReader in(stream);
    if (nVersion >= 129)
    {
        in.Values(m_nEventYear);
        in.Step([this](CFileStream& s) { return m_SpecialItemList.Read(&s, false); });
        in.Record(m_Date2);
        if (nVersion >= 130)
            in.Values(m_nCampaignArmyID);
        in.Array(m_adwEventFlags);
    }
    if (nVersion >= 131)
        in.Values(m_ptEffectDirection.x, m_ptEffectDirection.y, m_fEffectLevel).Record(m_AnimatedObjList);
    if (nVersion >= 132)
        in.Values(m_nRandomSeed);
    if (nVersion >= 133)
        in.Values(m_nClanWarTally);
    if (nVersion >= 134)
        in.Record(m_TreatyList);
    if (nVersion >= 135)
        in.Values(m_dwCampaignFlags);
    if (nVersion >= 136)
        in.Values(m_nMissionNumber);
    if (nVersion >= 137)
        in.Array(m_anBattleTotals);
    if (nVersion >= 138)
        in.Values(m_nLastMissionNumber, m_bLastBattleWon, m_nMissionEventChoice);
    return in.IsOk();
}

bool CCampaignData::ReadNewestFields(CFileStream& stream, int32_t nVersion)
{
    CRecordFieldReader in(stream);
    if (nVersion >= 140)
        in.Values(m_nDifficulty);
    if (nVersion >= 141)
        in.Record(m_TransferredPersonIDs);
    if (nVersion >= 142)
    {
        in.Values(m_nHighestTerritoryID);
        in.Step([this](CFileStream& s) { return m_TerritoryList.Read(s, false); });
        in.Values(m_dwWorld2Flags);
    }
    if (nVersion >= 143)
        in.Values(m_nWorld2Value1, m_nWorld2Value2);
    if (nVersion >= 144)
        in.Values(m_nWorld2Value3);
    if (nVersion >= 145)
        in.Values(m_nWorld2Value4, m_nWorld2Value5);
    if (nVersion >= 146)
        in.Step([this](CFileStream& s) { return m_TerritoryList2.Read(s, false); });
    if (nVersion >= 147)
        in.Values(m_nSpecialCheatFlags, m_nBodyDoubleEndYear);
    return in.IsOk();
}

void CCampaignData::RaiseHighestIDs(int32_t nVersion)
{
    if (nVersion >= 135)
        m_nHighestPersonID = std::max(m_nHighestPersonID, FIRST_PERSON_ID);
    m_nHighestPersonID = std::max(m_nHighestPersonID, m_PersonList.GetHighestIDOfNation(-1));
    // An empty nation list reports 0, which names no nation.
    if (m_NationList.GetCount() > 0)
        m_nHighestNationID = std::max(m_nHighestNationID, m_NationList.GetHighestID(-1));
    m_nHighestTerritoryID = std::max(m_nHighestTerritoryID, m_TerritoryList.GetHighestID());
}
