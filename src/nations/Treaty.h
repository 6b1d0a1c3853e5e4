// Diplomatic notices between two nations, and the stored lists of them: each nation keeps one, the
// nation AI's data keeps one, and the campaign keeps the notices waiting to be shown to the player.
// The only notices made in play are declarations of war against the player's nation.
//
// List record: version 1, count, the notices. Notice, version 3: version, reserved A, kind, two
// dates, reserved B, sender, addressee, four reserved ints, reason. Version 1 lacks reserved A and
// the reason, version 2 lacks reserved A.
#pragma once

#include "foundation/Date.h"
#include "foundation/FileStream.h"

#include <vector>

// The kind of a declaration of war.
constexpr int32_t TREATY_KIND_DECLARE_WAR = 5;
// The reason of a rebel's declaration, which the player is never shown.
constexpr int32_t TREATY_REASON_REBEL = 36;

class CTreaty
{
public:
    static constexpr int32_t WRITE_VERSION = 3;
    static constexpr int32_t OLDEST_VERSION = 1;
    static constexpr int32_t RESERVED_COUNT = 4;
    // The shortest notice: version 1 with two version-1 dates.
    static constexpr DWORD MIN_RECORD_BYTES = 4 + 4 + 2 * 12 + 3 * 4 + RESERVED_COUNT * 4;

    // Sets m_nVersion to 3 and writes the version-3 notice.
    bool Write(CFileStream& stream);
    // Versions 1 to 3; false on any other version or a short stream. What an older version lacks
    // keeps its value (0 for a new notice).
    bool Read(CFileStream& stream);

    int32_t m_nVersion = WRITE_VERSION;
    int32_t m_nReservedA = 0;
    int32_t m_nKind = 0;
    CDate m_date1;
    CDate m_date2;
    int32_t m_nReservedB = 0;
    int32_t m_nFromNationID = 0;
    int32_t m_nToNationID = 0;
    int32_t m_anReserved[RESERVED_COUNT] = {};
    // 22..38 for a declaration of war.
    int32_t m_nReason = 0;
};

class CTreatyList
{
public:
    static constexpr int32_t WRITE_VERSION = 1;

    CTreatyList() = default;
    // Frees the list only: the notices are deleted by DeleteAll(true).
    virtual ~CTreatyList() = default;
    CTreatyList(const CTreatyList&) = delete;
    CTreatyList& operator=(const CTreatyList&) = delete;

    // Appends the notices read. False, appending nothing, on a version other than 1, a count the
    // stream cannot hold or a notice that does not read.
    virtual bool Read(CFileStream& stream);
    virtual bool Write(CFileStream& stream);

    // With the flag every notice is deleted; then the list is empty.
    void DeleteAll(bool bDelete);
    // Takes the notice in (null is ignored).
    void Add(CTreaty* pTreaty);
    // Appends a declaration of war of one nation against the player's nation, unless the reason is
    // the rebel's or the list already holds a declaration sent or received by the declarer. The
    // notice made, null when none.
    CTreaty* AddDeclarationOfWar(int32_t nFromNationID, int32_t nToNationID, int32_t nReason, bool bTargetIsPlayer);

    int32_t GetCount() const { return static_cast<int32_t>(m_treaties.size()); }
    // The n-th notice from 1; null outside 1..count.
    CTreaty* GetAt(int32_t n) const;

private:
    bool HasDeclarationInvolving(int32_t nNationID) const;

    std::vector<CTreaty*> m_treaties;
};
