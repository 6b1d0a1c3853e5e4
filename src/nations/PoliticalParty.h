// Political parties as older campaign records hold them (campaign versions 105 to 114). Nothing
// makes, keeps or writes them any more: the campaign reader reads the list into a scratch list to
// reach the rest of its record, and drops it. The readers consume exactly what each version holds.
//
// List, version 1: version, count, the parties. Party: version, then id, reserved C, platform
// (version 1); then reserved B, reserved D, an int list (version 2); then reserved A and a double
// (version 3). Platform: version, then six int choices (version 1) or six doubles (version 2).
#pragma once

#include "foundation/FileStream.h"
#include "foundation/IntList.h"

#include <memory>
#include <vector>

class CPoliticalPlatform
{
public:
    static constexpr int32_t WEIGHT_COUNT = 6;

    CPoliticalPlatform() = default;
    virtual ~CPoliticalPlatform() = default;

    // Versions 1 and 2. On another version only the version is consumed, the weights stay as they
    // were, and the answer is false; false too on a short stream.
    bool Read(CFileStream& stream);

    double m_adWeights[WEIGHT_COUNT] = {0.5, 0.5, 0.5, 0.5, 0.5, 0.5};
};

class CPoliticalParty
{
public:
    static constexpr int32_t NEWEST_VERSION = 3;
    // Version, id, reserved C and a version-1 platform.
    static constexpr DWORD MIN_RECORD_BYTES = 3 * 4 + 4 + CPoliticalPlatform::WEIGHT_COUNT * 4;

    explicit CPoliticalParty(int32_t nID);
    virtual ~CPoliticalParty() = default;

    // Every member to its default, the id -1 included.
    void Reset();
    // Resets, then reads versions 1 to 3; what the version lacks keeps its default. On another
    // version only the version is consumed and the answer is false; false too on a short stream or
    // a platform or list that does not read.
    bool Read(CFileStream& stream);

    int32_t m_nReservedA = 1;
    double m_dReserved = 0.01;
    CPoliticalPlatform m_Platform;
    CIntList m_listReserved;
    int32_t m_nReservedB = -1;
    int32_t m_nID = -1;
    int32_t m_nReservedC = -1;
    int32_t m_nReservedD = -1;
};

class CPoliticalPartyList
{
public:
    static constexpr int32_t VERSION = 1;

    // Empties the list, then reads it. A party is appended whatever it read, so the list shows how
    // far the record went; the answer is false on a list version other than 1 (only the version
    // consumed), a count the stream cannot hold, or a party that did not read.
    bool Read(CFileStream& stream);
    void Clear() { m_parties.clear(); }

    int32_t GetCount() const { return static_cast<int32_t>(m_parties.size()); }
    // The n-th party from 1; null outside 1..count.
    CPoliticalParty* GetAt(int32_t n) const;

private:
    std::vector<std::unique_ptr<CPoliticalParty>> m_parties;
};
