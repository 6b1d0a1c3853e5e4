#include "units/ReplayBttlData.h"

#include "campaign/CampaignData.h"
#include "foundation/Log.h"
#include "foundation/StreamLimits.h"
#include "persons/Person.h"
#include "persons/PersonList.h"
#include "shell/EditionPaths.h"

#include <cstring>
#include <map>
#include <set>

namespace
{
// What a read collects before it replaces anything of the record.
struct SReadReplay
{
    int32_t nRandomSeed = 0;
    int32_t nRecorderSlot = -1;
    COrderInfoList orders;
    CBattleInfo setup;
    // Where each formation set starts in the stream: the sets are read again from there into the
    // record once everything has read.
    DWORD anFormationSetStart[CReplayBttlData::FORMATION_SETS] = {};
    std::unique_ptr<CCampaignData> pCampaignData;
    std::vector<std::unique_ptr<CPerson>> armyPersons;
    int32_t nEndStep = CReplayBttlData::NO_END_STEP;
    int32_t nEndResult = 0;
    uint64_t nEndHash = 0;
};

// Whether the next word is the recorded end's tag; the stream stays where it was.
bool IsAtRecordedEnd(CFileStream& stream)
{
    if (STREAM_GetBytesLeft(stream) < sizeof(int32_t))
        return false;
    const DWORD nStart = stream.GetPosition();
    int32_t nTag = 0;
    const bool bEnd = stream.ReadValue(nTag) && nTag == CReplayBttlData::END_TAG;
    stream.Seek(nStart);
    return bEnd;
}

// The recorded end, when the file keeps one: a step of 0 or more and a result the battle knows.
bool ReadRecordedEnd(CFileStream& stream, SReadReplay& read)
{
    if (!IsAtRecordedEnd(stream))
        return true;
    int32_t nTag = 0;
    uint32_t anHash[2] = {};
    if (!stream.ReadValue(nTag) || !stream.ReadValue(read.nEndStep) || !stream.ReadValue(read.nEndResult) ||
        !stream.ReadValue(anHash[0]) || !stream.ReadValue(anHash[1]))
    {
        LOG_Message(100, "CReplayBttlData::Read - the recorded end is cut short\n");
        return false;
    }
    if (read.nEndStep < 0 || read.nEndResult < 0 || read.nEndResult > CReplayBttlData::MAX_END_RESULT)
    {
        LOG_Message(100, "CReplayBttlData::Read - the recorded end (step %d, result %d) is not a battle's end\n",
                    read.nEndStep, read.nEndResult);
        return false;
    }
    read.nEndHash = static_cast<uint64_t>(anHash[0]) | (static_cast<uint64_t>(anHash[1]) << 32);
    return true;
}

bool ReadFormationSets(CFileStream& stream, SReadReplay& read)
{
    for (int32_t i = 0; i < CReplayBttlData::FORMATION_SETS; ++i)
    {
        read.anFormationSetStart[i] = stream.GetPosition();
        CFormationSet set;
        if (!set.Read(stream))
        {
            LOG_Message(100, "CReplayBttlData::Read - the formation set of army slot %d does not read\n", i);
            return false;
        }
    }
    return true;
}

bool ReadArmyPersons(CFileStream& stream, SReadReplay& read)
{
    CPersonList persons;
    if (!persons.Read(stream, false))
    {
        LOG_Message(100, "CReplayBttlData::Read - the persons of the army records do not read\n");
        return false;
    }
    for (CPerson* pPerson : persons)
        read.armyPersons.emplace_back(pPerson);
    persons.Clear(false);
    return true;
}

// After the formation sets: nothing (a battle without campaign data whose armies have no persons),
// the army records' persons, or the campaign data.
bool ReadCampaignPart(CFileStream& stream, SReadReplay& read)
{
    if (STREAM_GetBytesLeft(stream) == 0 || IsAtRecordedEnd(stream))
        return true;
    const DWORD nStart = stream.GetPosition();
    int32_t nTag = 0;
    if (stream.ReadValue(nTag) && nTag == CReplayBttlData::ARMY_PERSONS_TAG)
        return ReadArmyPersons(stream, read);
    // The word read is the campaign data's version.
    stream.Seek(nStart);
    read.pCampaignData = std::make_unique<CCampaignData>(-1);
    if (!read.pCampaignData->Read(stream))
    {
        LOG_Message(100, "CReplayBttlData::Read - the campaign data does not read\n");
        return false;
    }
    return true;
}

// An entry of no person names nobody; the first person of an id wins, as FindPerson.
void AddToIDMap(std::map<int32_t, CPerson*>& persons, CPerson* pPerson)
{
    if (pPerson && pPerson->GetID() != CArmyInfo::NO_PERSON)
        persons.emplace(pPerson->GetID(), pPerson);
}

void ResolveArmyPersons(CBattleInfo& setup, const std::map<int32_t, CPerson*>& persons)
{
    for (CArmyInfo& army : setup.m_aArmies)
        army.ResolvePersons(persons);
}

// The army records name their persons by id: they become the persons read with them (null entries
// for ids they lack).
void RelinkPersons(SReadReplay& read)
{
    if (read.pCampaignData)
    {
        CReplayBttlData::RelinkPersons(read.setup, read.pCampaignData.get());
        return;
    }
    std::map<int32_t, CPerson*> persons;
    for (const std::unique_ptr<CPerson>& pPerson : read.armyPersons)
        AddToIDMap(persons, pPerson.get());
    ResolveArmyPersons(read.setup, persons);
}

bool ReadParts(CFileStream& stream, SReadReplay& read)
{
    if (!stream.ReadValue(read.nRandomSeed) || !stream.ReadValue(read.nRecorderSlot))
    {
        LOG_Message(100, "CReplayBttlData::Read - the file ends before the order list\n");
        return false;
    }
    if (!read.orders.Read(stream))
    {
        LOG_Message(100, "CReplayBttlData::Read - the order list does not read\n");
        return false;
    }
    if (!read.setup.Read(stream))
    {
        LOG_Message(100, "CReplayBttlData::Read - the battle set-up does not read\n");
        return false;
    }
    if (!ReadFormationSets(stream, read) || !ReadCampaignPart(stream, read) || !ReadRecordedEnd(stream, read))
        return false;
    // Bytes after the record are not a replay this program wrote: a file of another kind, or two
    // files run together.
    if (const DWORD nLeft = STREAM_GetBytesLeft(stream); nLeft > 0)
    {
        LOG_Message(100, "CReplayBttlData::Read - %u bytes follow the record\n", static_cast<unsigned>(nLeft));
        return false;
    }
    RelinkPersons(read);
    return true;
}

// The sets read again from their bytes, which read once already: a formation set cannot be moved.
void TakeOverFormationSets(CReplayBttlData& record, CFileStream& stream, const SReadReplay& read)
{
    const DWORD nEnd = stream.GetPosition();
    for (int32_t i = 0; i < CReplayBttlData::FORMATION_SETS; ++i)
        if (stream.Seek(read.anFormationSetStart[i]) == INVALID_SET_FILE_POINTER ||
            !record.m_aFormationSet[i].Read(stream))
            LOG_Message(100, "CReplayBttlData::Read - the formation set of army slot %d did not read again\n", i);
    stream.Seek(nEnd);
}

// Everything read but the persons, which the record keeps itself.
void TakeOver(CReplayBttlData& record, CFileStream& stream, SReadReplay& read)
{
    record.m_nRandomSeed = read.nRandomSeed;
    record.m_nRecorderSlot = read.nRecorderSlot;
    record.m_nEndStep = read.nEndStep;
    record.m_nEndResult = read.nEndResult;
    record.m_nEndHash = read.nEndHash;
    record.m_lstOrderInfo.DeleteAll(true);
    // The records come out in order and go in after their equals: the order stays as read.
    while (COrderInformation* pRecord = read.orders.RemoveFirst())
        record.m_lstOrderInfo.InsertSorted(pRecord);
    record.SetEqualTo(read.setup);
    record.m_nVersion = read.setup.m_nVersion;
    for (int32_t i = 0; i < CBattleInfo::ARMY_COUNT; ++i)
        record.m_aArmies[i].m_nVersion = read.setup.m_aArmies[i].m_nVersion;
    TakeOverFormationSets(record, stream, read);
}

// The persons of the army records, each id once, in army and entry order.
void CollectArmyPersons(const CBattleInfo& setup, CPersonList& out)
{
    std::set<int32_t> ids;
    for (const CArmyInfo& army : setup.m_aArmies)
        for (CPerson* pPerson : army.GetPersons())
            if (pPerson && pPerson->GetID() != CArmyInfo::NO_PERSON && ids.insert(pPerson->GetID()).second)
                out.Add(pPerson);
}
} // namespace

CReplayBttlData::CReplayBttlData() = default;

// The persons and campaign data the record still owns go first (declared last), then the formation
// sets, the order list and the set-up; nothing on the way looks at a person.
CReplayBttlData::~CReplayBttlData() = default;

bool CReplayBttlData::Write(CFileStream& stream)
{
    m_nReplayVersion = REPLAY_VERSION;
    bool bOk = stream.WriteValue(m_nReplayVersion);
    bOk &= stream.WriteValue(m_nRandomSeed);
    bOk &= stream.WriteValue(m_nRecorderSlot);
    bOk &= m_lstOrderInfo.Write(stream);
    bOk &= CBattleInfo::Write(stream);
    for (CFormationSet& set : m_aFormationSet)
        bOk &= set.Write(stream);
    bOk &= WriteCampaignPart(stream);
    if (HasRecordedEnd())
    {
        bOk &= stream.WriteValue(END_TAG);
        bOk &= stream.WriteValue(m_nEndStep);
        bOk &= stream.WriteValue(m_nEndResult);
        bOk &= stream.WriteValue(static_cast<uint32_t>(m_nEndHash));
        bOk &= stream.WriteValue(static_cast<uint32_t>(m_nEndHash >> 32));
    }
    return bOk;
}

bool CReplayBttlData::WriteCampaignPart(CFileStream& stream)
{
    if (m_pCampaignData)
        return m_pCampaignData->Write(stream);
    // Without campaign data the armies' persons travel alone, so that the battle plays back.
    CPersonList persons;
    CollectArmyPersons(*this, persons);
    if (persons.GetCount() == 0)
        return true;
    bool bOk = stream.WriteValue(ARMY_PERSONS_TAG);
    bOk &= persons.Write(stream, false);
    return bOk;
}

bool CReplayBttlData::Read(CFileStream& stream)
{
    int32_t nVersion = 0;
    if (!stream.ReadValue(nVersion) || nVersion != REPLAY_VERSION)
    {
        LOG_Message(100, "CReplayBttlData::Read - unknown version %d\n", nVersion);
        m_nReplayVersion = 0;
        return false;
    }
    auto pRead = std::make_unique<SReadReplay>();
    // The members an older set-up does not hold keep this record's values.
    pRead->setup.SetEqualTo(*this);
    if (!ReadParts(stream, *pRead))
    {
        m_nReplayVersion = 0;
        return false;
    }
    TakeOver(*this, stream, *pRead);
    m_pOwnedCampaignData = std::move(pRead->pCampaignData);
    m_OwnedArmyPersons = std::move(pRead->armyPersons);
    m_pCampaignData = m_pOwnedCampaignData.get();
    m_nReplayVersion = nVersion;
    return true;
}

void CReplayBttlData::RelinkPersons(CBattleInfo& setup, const CCampaignData* pCampaignData)
{
    std::map<int32_t, CPerson*> persons;
    if (pCampaignData)
        for (CPerson* pPerson : pCampaignData->GetPersonList())
            AddToIDMap(persons, pPerson);
    ResolveArmyPersons(setup, persons);
}

std::unique_ptr<CCampaignData> CReplayBttlData::TakeCampaignData()
{
    if (m_pCampaignData == m_pOwnedCampaignData.get())
        m_pCampaignData = nullptr;
    return std::move(m_pOwnedCampaignData);
}

bool CReplayBttlData::IsPlainReplayName(const char* szName)
{
    if (!szName || !*szName || strnlen(szName, REPLAY_NAME_SIZE) >= REPLAY_NAME_SIZE)
        return false;
    if (strstr(szName, ".."))
        return false;
    for (const char* p = szName; *p; ++p)
    {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c < 0x20 || c == 0x7f || c == '/' || c == '\\' || c == ':')
            return false;
    }
    return true;
}

std::string CReplayBttlData::GetReplayPath(const char* szName)
{
    if (!IsPlainReplayName(szName))
    {
        LOG_Message(100, "CReplayBttlData::GetReplayPath - refused a replay name that is not a plain file name\n");
        return {};
    }
    return GAME_GetReplayDir() + szName + EXTENSION;
}
