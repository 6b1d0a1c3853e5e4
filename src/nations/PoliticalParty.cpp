/*
 * Decodes a stored party list from a stream, going from the list down to each party and its
 * platform, and turns old platform choices into weights. Each level reads its own version first,
 * and a level that fails makes the one above it fail too. Within a party, the fields added by
 * later versions follow the older ones, so the reads must keep this order.
 */
#include "nations/PoliticalParty.h"

#include "foundation/RecordFields.h"

#include "foundation/Log.h"
#include "foundation/StreamLimits.h"

namespace
{
// A choice of the oldest platform as a weight.
double WeightOfChoice(int32_t nChoice)
{
    // Negative and large values also end at 0.2, so no choice is rejected: 0, 1, 2 and 7 give 0.8,
    // 0.5, 0.2 and 0.2.
    if (nChoice == 0)
        return 0.8;
    return nChoice == 1 ? 0.5 : 0.2;
}
} // namespace

bool CPoliticalPlatform::Read(CFileStream& stream)
{
    int32_t nVersion = 0;
    if (!stream.ReadValue(nVersion))
        return false;
    if (nVersion == 1)
    {
        // The choices go into a local array first, so a short version-1 record leaves the weights
        // untouched.
        int32_t anChoices[WEIGHT_COUNT] = {};
        if (!CRecordFieldReader(stream).Array(anChoices).IsOk())
            return false;
        for (int32_t i = 0; i < WEIGHT_COUNT; ++i)
            m_adWeights[i] = WeightOfChoice(anChoices[i]);
        return true;
    }
    if (nVersion == 2)
        return CRecordFieldReader(stream).Array(m_adWeights).IsOk();
    LOG_Message(75, "CPoliticalPlatform::Read() - unknown version %d\n", nVersion);
    return false;
}

CPoliticalParty::CPoliticalParty(int32_t nID)
{
    Reset();
    m_nID = nID;
}

void CPoliticalParty::Reset()
{
    m_nReservedA = 1;
    m_dReserved = 0.01;
    m_Platform = CPoliticalPlatform();
    m_listReserved.Clear();
    m_nReservedB = -1;
    m_nID = -1;
    m_nReservedC = -1;
    m_nReservedD = -1;
}

bool CPoliticalParty::Read(CFileStream& stream)
{
    Reset();
    int32_t nVersion = 0;
    if (!stream.ReadValue(nVersion))
        return false;
    if (nVersion < 1 || nVersion > NEWEST_VERSION)
    {
        LOG_Message(75, "CPoliticalParty::Read() - unknown version %d\n", nVersion);
        return false;
    }
    CRecordFieldReader reader(stream);
    reader.Values(m_nID, m_nReservedC).Record(m_Platform);
    if (nVersion >= 2)
        reader.Values(m_nReservedB, m_nReservedD).Record(m_listReserved);
    if (nVersion >= 3)
        reader.Values(m_nReservedA, m_dReserved);
    return reader.IsOk();
}

bool CPoliticalPartyList::Read(CFileStream& stream)
{
    m_parties.clear();
    int32_t nVersion = 0;
    if (!stream.ReadValue(nVersion))
        return false;
    if (nVersion != VERSION)
    {
        LOG_Message(75, "CPoliticalPartyList::Read() - unknown version %d\n", nVersion);
        return false;
    }
    int32_t nCount = 0;
    // The smallest party takes 12 + 4 + 24 = 40 bytes; the count is checked against that before
    // any party is allocated.
    if (!STREAM_ReadCount(stream, nCount, CPoliticalParty::MIN_RECORD_BYTES, "CPoliticalPartyList"))
        return false;
    for (int32_t i = 0; i < nCount; ++i)
    {
        // The -1 is a placeholder: the party's own Read resets it and then takes the id from the
        // stream.
        m_parties.push_back(std::make_unique<CPoliticalParty>(-1));
        if (!m_parties.back()->Read(stream))
            return false;
    }
    return true;
}

CPoliticalParty* CPoliticalPartyList::GetAt(int32_t n) const
{
    if (n < 1 || n > GetCount())
        return nullptr;
    return m_parties[static_cast<size_t>(n - 1)].get();
}
