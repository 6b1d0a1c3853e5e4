// The set-up of one army before a battle: its nation, civilization, starting formation, entry point
// and facing, the generals of its division slots and how each division starts, the player who
// commands it and its victory and defeat conditions. The battle set-up record holds four and carries
// them to files, replays and the network peer. Written with version 7; versions 1 to 7 are read.
#pragma once

#include "foundation/FileStream.h"
#include "foundation/Orientation.h"
#include "foundation/Point2i.h"
#include "units/Player.h"
#include "units/UnitGroupInfo.h"

#include <map>
#include <memory>
#include <vector>

class CPerson;

class CArmyInfo
{
public:
    static constexpr int32_t WRITE_VERSION = 7;
    static constexpr int32_t DIVISION_SLOTS = 25;
    static constexpr int32_t DEFAULT_BEHAVIOUR = 128;
    static constexpr int32_t NO_PERSON = -1;
    static constexpr int32_t MAX_PERSON_ID = 500000;
    // Civilization 0 is none; 1 to 9 pick a block of the army's unit-type table.
    static constexpr int32_t MAX_CIVILIZATION = 9;
    // The persons of the list lead the division slots: never more than there are slots.
    static constexpr int32_t MAX_PERSONS = DIVISION_SLOTS;
    // Facings read lie strictly between minus and plus this many degrees.
    static constexpr float MAX_FACING_DEGREES = 1000.0f;
    // What the person list's record starts with.
    static constexpr int32_t PERSON_LIST_VERSION = 1;

    CArmyInfo();
    virtual ~CArmyInfo();
    CArmyInfo(const CArmyInfo&) = delete;
    CArmyInfo& operator=(const CArmyInfo&) = delete;

    // Version 7, the person list as ids; always true unless a byte could not be written.
    bool Write(CFileStream& stream);
    // Versions 1 to 7. The record is checked before any member changes: on another version, a
    // record cut short, a count beyond what is left or the limits, a civilization outside the table,
    // a person id that is neither -1 nor in range, or a facing that is not finite or not within 1000
    // degrees either way, the read
    // fails and leaves the record as it was (the version 0). Versions 1 to 3 hold the persons whole:
    // the record owns the persons it creates. Versions 4 to 7 hold their ids: the list then waits
    // for ResolvePersons.
    bool Read(CFileStream& stream);

    // Every member but the version. The persons are shared, not copied: persons this record owns
    // stay alive while either record holds them.
    void SetEqualTo(const CArmyInfo& other);

    // Indexes above 24 change nothing.
    void SetGeneralID(DWORD nSlot, int32_t nPersonID);
    void SetDivInitBehaviour(DWORD nSlot, int32_t nBehaviour);
    // 128 for an index above 24.
    int32_t GetDivInitBehaviour(DWORD nSlot) const;

    // Replaces the ids read with the persons the map gives for them, in order; an id the map lacks
    // leaves a null entry in its place.
    void ResolvePersons(const std::map<int32_t, CPerson*>& persons);
    // True while the list holds ids read from a record and not yet resolved.
    bool HasUnresolvedPersons() const { return m_bPersonsAsIDs; }
    const std::vector<int32_t>& GetUnresolvedPersonIDs() const { return m_anPersonIDs; }
    // The list of persons (none owned, unless read whole); a null entry is a person not found.
    const std::vector<CPerson*>& GetPersons() const { return m_PersonList; }
    // For a record being filled (never one that waits for ResolvePersons); not owned.
    void AddPerson(CPerson* pPerson);
    // The same, the record (and the records copied from it) owning the person.
    void AddOwnedPerson(std::unique_ptr<CPerson> pPerson);
    // Empties the person list; persons this record owns are released with the last record that
    // holds them.
    void ClearPersons();

    int32_t m_nMorale = 50;
    int32_t m_nNationID = -1;
    int32_t m_nNationFlagID = 0;
    int32_t m_nLordID = -1;
    int32_t m_eCivilization = 0;
    int32_t m_nArmyFormationID = -1;
    COrientation m_Orientation;
    CPoint2i m_ptPosition{CPoint2i::NO_POINT, CPoint2i::NO_POINT};
    CPlayer m_Player;
    int32_t m_nNationColor = 0;
    bool m_bShouldUseDefaultArmyFormList = true;
    int32_t m_nRecordFormationBaseID = -1;
    CUnitGroupInfo m_UnitGroupInfo;
    int32_t m_nGeneralIDs[DIVISION_SLOTS] = {};
    int32_t m_nVersion = 0;
    int32_t m_aDivInitBehaviour[DIVISION_SLOTS] = {};

private:
    struct SReadState;

    bool WriteFields(CFileStream& stream);
    bool WritePersonIDs(CFileStream& stream) const;
    static bool ReadFields(CFileStream& stream, int32_t nVersion, SReadState& state);
    static bool ReadPersonIDs(CFileStream& stream, SReadState& state);
    static bool ReadWholePersons(CFileStream& stream, SReadState& state);
    void TakeOver(SReadState& state);

    std::vector<CPerson*> m_PersonList;
    // The ids of a list read in its id form, until ResolvePersons.
    std::vector<int32_t> m_anPersonIDs;
    bool m_bPersonsAsIDs = false;
    // Persons created by reading the whole records; shared with the records copied from this one.
    std::vector<std::shared_ptr<CPerson>> m_OwnedPersons;
};
