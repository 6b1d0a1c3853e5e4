/*
 * Writes and reads an army's set-up record as a versioned byte stream and looks after the person
 * list inside it. Writing produces the newest form, with persons reduced to ids. Reading goes
 * through a temporary SReadState: ReadFields fills and checks it, and TakeOver moves it into the
 * members only after success, so a failed read changes nothing but the version. The person list is
 * either ids waiting for ResolvePersons or pointers to persons, told apart by m_bPersonsAsIDs.
 * WriteFields and ReadFields must go through the fields in the same order.
 */
#include "army/ArmyInfo.h"

#include "foundation/Log.h"
#include "foundation/StreamLimits.h"
#include "persons/Person.h"

#include <cmath>

namespace
{
// The logs that show a set-up record field by field; below the program's log threshold.
constexpr DWORD FIELD_LOG_LEVEL = 100;

bool IsPersonIDAllowed(int32_t nID)
{
    // Both ends count as valid: 0 and 500000 pass, -2 and 500001 do not.
    return nID == CArmyInfo::NO_PERSON || (nID >= 0 && nID <= CArmyInfo::MAX_PERSON_ID);
}

// A finite angle that a facing can hold (the facing class takes angles above -1000 degrees).
bool IsFacingAllowed(float fDegrees)
{
    // The limits themselves are refused: 999.5 passes, 1000 and -1000 fail.
    return std::isfinite(fDegrees) && fDegrees > -CArmyInfo::MAX_FACING_DEGREES &&
           fDegrees < CArmyInfo::MAX_FACING_DEGREES;
}

// A count of the record's person list: within the list's limit and what the stream still holds.
bool ReadPersonCount(CFileStream& stream, int32_t& nCount, DWORD nMinBytesEach)
{
    // nMinBytesEach is the least one entry can take, 4 bytes for an id, so that a damaged count is
    // caught before the loop over the entries starts.
    if (!STREAM_ReadCount(stream, nCount, nMinBytesEach, "CArmyInfo person list"))
        return false;
    if (nCount > CArmyInfo::MAX_PERSONS)
    {
        LOG_Message(100, "CArmyInfo::Read - person list of %d entries refused\n", nCount);
        return false;
    }
    return true;
}
} // namespace

// Everything a read may change, filled from the record and taken over only when the whole record
// was read and checked.
struct CArmyInfo::SReadState
{
    int32_t nMorale = 0;
    int32_t nNationID = 0;
    int32_t nNationFlagID = 0;
    int32_t nLordID = 0;
    int32_t eCivilization = 0;
    int32_t nArmyFormationID = 0;
    COrientation orientation;
    CPoint2i position;
    CPlayer player;
    int32_t nNationColor = 0;
    bool bShouldUseDefaultArmyFormList = false;
    int32_t nRecordFormationBaseID = 0;
    CUnitGroupInfo unitGroup;
    int32_t anGeneralIDs[DIVISION_SLOTS] = {};
    int32_t anDivInitBehaviour[DIVISION_SLOTS] = {};
    // Stays false when whole persons are read; ReadPersonIDs sets it.
    bool bPersonsAsIDs = false;
    std::vector<int32_t> anPersonIDs;
    // Owns the persons while the read goes on; when it fails, they are released together with the
    // state.
    std::vector<std::shared_ptr<CPerson>> persons;
};

CArmyInfo::CArmyInfo()
{
    m_Orientation = COrientation(4, 0);
    m_Player.Reset();
    for (int32_t i = 0; i < DIVISION_SLOTS; ++i)
    {
        // The members' initializer fills the slots with 0, which is a valid person id, so an empty
        // slot has to be set to -1 here.
        m_nGeneralIDs[i] = NO_PERSON;
        m_aDivInitBehaviour[i] = DEFAULT_BEHAVIOUR;
    }
}

CArmyInfo::~CArmyInfo()
{
    ClearPersons();
}

void CArmyInfo::ClearPersons()
{
    // The plain pointers go before their owners, so the list never holds a pointer to a released
    // person.
    m_PersonList.clear();
    m_anPersonIDs.clear();
    m_bPersonsAsIDs = false;
    m_OwnedPersons.clear();
}

void CArmyInfo::AddPerson(CPerson* pPerson)
{
    // A null is stored as an entry and written as -1. Keep the list to 25 entries, as
    // ReadPersonCount refuses a longer one.
    m_PersonList.push_back(pPerson);
}

void CArmyInfo::AddOwnedPerson(std::unique_ptr<CPerson> pPerson)
{
    if (!pPerson)
        return;
    // The plain pointer is taken first, because the move on the next line leaves pPerson null.
    m_PersonList.push_back(pPerson.get());
    m_OwnedPersons.emplace_back(std::move(pPerson));
}

void CArmyInfo::SetEqualTo(const CArmyInfo& other)
{
    if (&other == this)
        return;
    m_bShouldUseDefaultArmyFormList = other.m_bShouldUseDefaultArmyFormList;
    m_nArmyFormationID = other.m_nArmyFormationID;
    // The angle as it is: a copy writes the bytes its source writes.
    m_Orientation = other.m_Orientation;
    m_nNationID = other.m_nNationID;
    m_nNationFlagID = other.m_nNationFlagID;
    m_nNationColor = other.m_nNationColor;
    m_eCivilization = other.m_eCivilization;
    m_ptPosition = other.m_ptPosition;
    m_nLordID = other.m_nLordID;
    m_nMorale = other.m_nMorale;
    // Copied as plain pointers; they stay valid for owned persons because m_OwnedPersons is copied
    // below as well. Persons added with AddPerson must outlive both records.
    m_PersonList = other.m_PersonList;
    m_anPersonIDs = other.m_anPersonIDs;
    m_bPersonsAsIDs = other.m_bPersonsAsIDs;
    m_OwnedPersons = other.m_OwnedPersons;
    m_Player = other.m_Player;
    for (int32_t i = 0; i < DIVISION_SLOTS; ++i)
        m_nGeneralIDs[i] = other.m_nGeneralIDs[i];
    m_nRecordFormationBaseID = other.m_nRecordFormationBaseID;
    for (int32_t i = 0; i < DIVISION_SLOTS; ++i)
        m_aDivInitBehaviour[i] = other.m_aDivInitBehaviour[i];
    m_UnitGroupInfo = other.m_UnitGroupInfo;
}

void CArmyInfo::SetGeneralID(DWORD nSlot, int32_t nPersonID)
{
    // The index is unsigned, so a negative one passed in turns into a huge number and is ignored
    // too. The id is stored unchecked, but Read accepts only -1 and 0 to 500000.
    if (nSlot < DIVISION_SLOTS)
        m_nGeneralIDs[nSlot] = nPersonID;
}

void CArmyInfo::SetDivInitBehaviour(DWORD nSlot, int32_t nBehaviour)
{
    if (nSlot < DIVISION_SLOTS)
        m_aDivInitBehaviour[nSlot] = nBehaviour;
}

int32_t CArmyInfo::GetDivInitBehaviour(DWORD nSlot) const
{
    return nSlot < DIVISION_SLOTS ? m_aDivInitBehaviour[nSlot] : DEFAULT_BEHAVIOUR;
}

void CArmyInfo::ResolvePersons(const std::map<int32_t, CPerson*>& persons)
{
    // Without waiting ids the list already holds persons, and rebuilding it from the empty id list
    // would lose them.
    if (!m_bPersonsAsIDs)
        return;
    m_PersonList.clear();
    for (int32_t nID : m_anPersonIDs)
    {
        auto it = persons.find(nID);
        // With ids 7 and 12 and a map that knows only 7, the list becomes person 7 and null. The
        // null keeps the later entries at their positions, and a later Write stores it as -1, so
        // id 12 is then gone.
        m_PersonList.push_back(it == persons.end() ? nullptr : it->second);
    }
    m_anPersonIDs.clear();
    m_bPersonsAsIDs = false;
}

bool CArmyInfo::WritePersonIDs(CFileStream& stream) const
{
    // A record not yet resolved is written from its ids, so it can be read and passed on without
    // the persons being known.
    const int32_t nCount = static_cast<int32_t>(m_bPersonsAsIDs ? m_anPersonIDs.size() : m_PersonList.size());
    bool bOk = stream.WriteValue(PERSON_LIST_VERSION);
    bOk &= stream.WriteValue(nCount);
    for (int32_t i = 0; i < nCount; ++i)
    {
        int32_t nID = NO_PERSON;
        if (m_bPersonsAsIDs)
            nID = m_anPersonIDs[i];
        else if (m_PersonList[i])
            nID = m_PersonList[i]->GetID();
        bOk &= stream.WriteValue(nID);
    }
    return bOk;
}

bool CArmyInfo::Write(CFileStream& stream)
{
    // Set before the bytes go out, so the member says 7 even when writing fails.
    m_nVersion = WRITE_VERSION;
    bool bOk = stream.WriteValue(m_nVersion);
    LOG_Message(FIELD_LOG_LEVEL, "CArmyInfo::Wrote m_nVersion = %d\n", m_nVersion);
    // WriteFields stands first so that it runs even if the version could not be written; the
    // result is still false then.
    return WriteFields(stream) && bOk;
}

bool CArmyInfo::WriteFields(CFileStream& stream)
{
    // The writes are joined with &=, which does not short-circuit: a failed one does not stop
    // those after it, and the result tells only that some write failed.
    bool bOk = stream.WriteValue(m_nNationID);
    LOG_Message(FIELD_LOG_LEVEL, "CArmyInfo::Wrote m_nNationID = %d\n", m_nNationID);
    bOk &= stream.WriteValue(m_nLordID);
    LOG_Message(FIELD_LOG_LEVEL, "CArmyInfo::Wrote m_nLordID = %d\n", m_nLordID);
    bOk &= stream.WriteValue(m_eCivilization);
    LOG_Message(FIELD_LOG_LEVEL, "CArmyInfo::Wrote m_eCivilization = %d\n", m_eCivilization);
    bOk &= stream.WriteValue(m_nArmyFormationID);
    LOG_Message(FIELD_LOG_LEVEL, "CArmyInfo::Wrote m_nArmyFormationID = %d\n", m_nArmyFormationID);
    bOk &= m_Orientation.Write(stream);
    bOk &= m_ptPosition.Write(stream);
    bOk &= WritePersonIDs(stream);
    bOk &= m_Player.Write(stream);
    bOk &= stream.WriteValue(m_nNationColor);
    LOG_Message(FIELD_LOG_LEVEL, "CArmyInfo::Wrote m_nNationColor = %d\n", m_nNationColor);
    for (int32_t i = 0; i < DIVISION_SLOTS; ++i)
    {
        bOk &= stream.WriteValue(m_nGeneralIDs[i]);
        LOG_Message(FIELD_LOG_LEVEL, "CArmyInfo::Wrote m_nGeneralIDs[%d] = %d\n", i, m_nGeneralIDs[i]);
    }
    bOk &= stream.WriteValue(m_bShouldUseDefaultArmyFormList);
    LOG_Message(FIELD_LOG_LEVEL, "CArmyInfo::Wrote m_bShouldUseDefaultArmyFormList = %d\n",
                m_bShouldUseDefaultArmyFormList ? 1 : 0);
    bOk &= stream.WriteValue(m_nNationFlagID);
    LOG_Message(FIELD_LOG_LEVEL, "CArmyInfo::Wrote mm_nNationFlagID = %d\n", m_nNationFlagID);
    bOk &= stream.WriteValue(m_nMorale);
    LOG_Message(FIELD_LOG_LEVEL, "CArmyInfo::Wrote m_nMorale = %d\n", m_nMorale);
    // From here on the fields are ones that ReadFields expects only from version 5 or later. A new
    // field belongs at the end, with a higher WRITE_VERSION and its own version test there.
    bOk &= stream.WriteValue(m_nRecordFormationBaseID);
    for (int32_t i = 0; i < DIVISION_SLOTS; ++i)
    {
        bOk &= stream.WriteValue(m_aDivInitBehaviour[i]);
        LOG_Message(FIELD_LOG_LEVEL, "CArmyInfo::Wrote m_aDivInitBehaviour[%d] = %d\n", i, m_aDivInitBehaviour[i]);
    }
    bOk &= m_UnitGroupInfo.Write(stream);
    return bOk;
}

bool CArmyInfo::Read(CFileStream& stream)
{
    int32_t nVersion = 0;
    if (!stream.ReadValue(nVersion) || nVersion < 1 || nVersion > WRITE_VERSION)
    {
        m_nVersion = 0;
        return false;
    }
    // Members a version does not hold keep their values.
    SReadState state;
    // ReadFields is static and cannot see the members, so the current values are put into the
    // state first. A version 5 record, for example, brings its own morale and flag but no division
    // behaviours or unit groups; TakeOver then writes the present ones back unchanged.
    state.nMorale = m_nMorale;
    state.nNationFlagID = m_nNationFlagID;
    state.nRecordFormationBaseID = m_nRecordFormationBaseID;
    for (int32_t i = 0; i < DIVISION_SLOTS; ++i)
        state.anDivInitBehaviour[i] = m_aDivInitBehaviour[i];
    state.unitGroup = m_UnitGroupInfo;
    state.player = m_Player;
    if (!ReadFields(stream, nVersion, state))
    {
        m_nVersion = 0;
        return false;
    }
    m_nVersion = nVersion;
    TakeOver(state);
    return true;
}

bool CArmyInfo::ReadFields(CFileStream& stream, int32_t nVersion, SReadState& state)
{
    // Version 1 logs nothing.
    const DWORD nLevel = nVersion == 1 ? 0 : FIELD_LOG_LEVEL;
    // Level 0 stands for silence here and is tested before each call. The refusal messages below
    // pass 100 directly, so they are logged for version 1 as well.
    auto logValue = [nLevel](const char* pFormat, int32_t nValue)
    {
        if (nLevel)
            LOG_Message(nLevel, pFormat, nValue);
    };
    // Unlike the writes, the reads are joined with &&, so nothing more is taken from the stream
    // after the first failure.
    bool bOk = stream.ReadValue(state.nNationID);
    logValue("CArmyInfo::Read m_nNationID = %d\n", state.nNationID);
    bOk = bOk && stream.ReadValue(state.nLordID);
    logValue("CArmyInfo::Read m_nLordID = %d\n", state.nLordID);
    bOk = bOk && stream.ReadValue(state.eCivilization);
    logValue("CArmyInfo::Read m_eCivilization = %d\n", state.eCivilization);
    bOk = bOk && stream.ReadValue(state.nArmyFormationID);
    logValue("CArmyInfo::Read m_nArmyFormationID = %d\n", state.nArmyFormationID);
    bOk = bOk && state.orientation.Read(stream) && state.position.Read(stream);
    if (!bOk)
        return false;
    // Checked only after the reads above are known to have succeeded, since the state would
    // otherwise still hold its defaults.
    if (state.eCivilization < 0 || state.eCivilization > MAX_CIVILIZATION)
    {
        LOG_Message(100, "CArmyInfo::Read - civilization %d refused\n", state.eCivilization);
        return false;
    }
    if (!IsFacingAllowed(state.orientation.GetAngle()))
    {
        LOG_Message(100, "CArmyInfo::Read - facing of %g degrees refused\n", double(state.orientation.GetAngle()));
        return false;
    }
    // The form of the list changed with version 4. Both readers leave the stream right behind the
    // list, where the player's record follows.
    bool bPersons = nVersion <= 3 ? ReadWholePersons(stream, state) : ReadPersonIDs(stream, state);
    if (!bPersons || !state.player.Read(stream) || !stream.ReadValue(state.nNationColor))
        return false;
    logValue("CArmyInfo::Read m_nNationColor = %d\n", state.nNationColor);
    for (int32_t i = 0; i < DIVISION_SLOTS; ++i)
    {
        if (!stream.ReadValue(state.anGeneralIDs[i]))
            return false;
        if (nLevel)
            LOG_Message(nLevel, "CArmyInfo::Read m_nGeneralIDs[%d] = %d\n", i, state.anGeneralIDs[i]);
        // An empty slot is stored as -1 and passes this check.
        if (!IsPersonIDAllowed(state.anGeneralIDs[i]))
        {
            LOG_Message(100, "CArmyInfo::Read - general id %d refused\n", state.anGeneralIDs[i]);
            return false;
        }
    }
    if (!stream.ReadValue(state.bShouldUseDefaultArmyFormList))
        return false;
    logValue("CArmyInfo::Read m_bShouldUseDefaultArmyFormList = %d\n", state.bShouldUseDefaultArmyFormList ? 1 : 0);
    if (nVersion >= 2)
    {
        if (!stream.ReadValue(state.nNationFlagID))
            return false;
        logValue("CArmyInfo::Read mm_nNationFlagID = %d\n", state.nNationFlagID);
    }
    if (nVersion >= 3)
    {
        if (!stream.ReadValue(state.nMorale))
            return false;
        logValue("CArmyInfo::Read m_nMorale = %d\n", state.nMorale);
    }
    if (nVersion >= 5 && !stream.ReadValue(state.nRecordFormationBaseID))
        return false;
    if (nVersion >= 6)
        for (int32_t i = 0; i < DIVISION_SLOTS; ++i)
        {
            if (!stream.ReadValue(state.anDivInitBehaviour[i]))
                return false;
            // Needs no test for level 0, as version 6 and later have level 100.
            LOG_Message(nLevel, "CArmyInfo::Read m_aDivInitBehaviour[%d] = %d\n", i, state.anDivInitBehaviour[i]);
        }
    if (nVersion >= 7)
    {
        // The unit-group lists append what they read: read into a fresh record.
        CUnitGroupInfo unitGroup;
        if (!unitGroup.Read(stream))
            return false;
        // Replaces the copy of the present unit groups that Read had put in, which remains for
        // versions 1 to 6.
        state.unitGroup = unitGroup;
    }
    return true;
}

bool CArmyInfo::ReadPersonIDs(CFileStream& stream, SReadState& state)
{
    int32_t nListVersion = 0;
    int32_t nCount = 0;
    if (!stream.ReadValue(nListVersion) || nListVersion != PERSON_LIST_VERSION ||
        !ReadPersonCount(stream, nCount, sizeof(int32_t)))
        return false;
    // Set even for an empty list, so such a record also counts as unresolved until ResolvePersons
    // is called.
    state.bPersonsAsIDs = true;
    for (int32_t i = 0; i < nCount; ++i)
    {
        int32_t nID = 0;
        if (!stream.ReadValue(nID))
            return false;
        if (!IsPersonIDAllowed(nID))
        {
            LOG_Message(100, "CArmyInfo::Read - person id %d refused\n", nID);
            return false;
        }
        state.anPersonIDs.push_back(nID);
    }
    return true;
}

bool CArmyInfo::ReadWholePersons(CFileStream& stream, SReadState& state)
{
    int32_t nListVersion = 0;
    int32_t nCount = 0;
    // The smallest size of a whole person record bounds the count here, in place of the 4 bytes of
    // an id.
    if (!stream.ReadValue(nListVersion) || nListVersion != PERSON_LIST_VERSION ||
        !ReadPersonCount(stream, nCount, CPerson::MIN_RECORD_BYTES))
        return false;
    for (int32_t i = 0; i < nCount; ++i)
    {
        // Made as a shared pointer from the start, since records copied by SetEqualTo share the
        // person.
        auto pPerson = std::make_shared<CPerson>(true);
        if (!pPerson->Read(stream))
            return false;
        // The record stores the person by his id from now on: the id must be one it can read.
        if (!IsPersonIDAllowed(pPerson->GetID()))
        {
            LOG_Message(100, "CArmyInfo::Read - person id %d refused\n", pPerson->GetID());
            return false;
        }
        state.persons.push_back(std::move(pPerson));
    }
    return true;
}

void CArmyInfo::TakeOver(SReadState& state)
{
    m_nNationID = state.nNationID;
    m_nLordID = state.nLordID;
    m_eCivilization = state.eCivilization;
    m_nArmyFormationID = state.nArmyFormationID;
    m_Orientation = state.orientation;
    m_ptPosition = state.position;
    // Has to come before the four steps below: it empties the lists and resets the flag they set.
    ClearPersons();
    m_bPersonsAsIDs = state.bPersonsAsIDs;
    m_anPersonIDs = std::move(state.anPersonIDs);
    // Runs before the move below, which empties state.persons. The persons themselves do not move
    // in memory, so the pointers taken here stay valid. For a list of ids the loop does nothing.
    for (const std::shared_ptr<CPerson>& pPerson : state.persons)
        m_PersonList.push_back(pPerson.get());
    m_OwnedPersons = std::move(state.persons);
    m_Player = state.player;
    m_nNationColor = state.nNationColor;
    for (int32_t i = 0; i < DIVISION_SLOTS; ++i)
    {
        m_nGeneralIDs[i] = state.anGeneralIDs[i];
        m_aDivInitBehaviour[i] = state.anDivInitBehaviour[i];
    }
    m_bShouldUseDefaultArmyFormList = state.bShouldUseDefaultArmyFormList;
    m_nNationFlagID = state.nNationFlagID;
    m_nMorale = state.nMorale;
    m_nRecordFormationBaseID = state.nRecordFormationBaseID;
    m_UnitGroupInfo = state.unitGroup;
}
