/*
 * Holds campaigns by pointer and moves them to and from a stream as one block. Writing puts down a
 * provisional index, then the records, and goes back to fill in where each record began. Reading
 * first empties the list, then lets the version decide: without an index the records are read in
 * sequence, with one the wanted campaigns are reached by seeking. Offsets count from the start of
 * the list, so it may lie anywhere within a larger stream. A read that fails halfway leaves no
 * campaigns behind.
 */
#include "campaign/CampaignDataList.h"

#include "campaign/CampaignData.h"

#include "foundation/Log.h"
#include "foundation/SafeFileWrite.h"
#include "foundation/StreamLimits.h"

#include <map>
#include <memory>

namespace
{
// Two 32-bit values, the campaign id and its offset.
constexpr DWORD INDEX_ENTRY_BYTES = 8;
// The fewest bytes of a campaign record: its version, id and four empty lists.
constexpr DWORD MIN_CAMPAIGN_BYTES = 40;
} // namespace

CCampaignDataList::~CCampaignDataList()
{
    DeleteAll(true);
}

// Null is ignored, which lets the other methods use each entry untested. An id already present is
// accepted, and Find then returns the earlier campaign.
void CCampaignDataList::Add(CCampaignData* pCampaign)
{
    if (pCampaign)
        m_campaigns.push_back(pCampaign);
}

CCampaignData* CCampaignDataList::Find(int32_t nCampaignID) const
{
    for (CCampaignData* pCampaign : m_campaigns)
        if (pCampaign->GetCampaignID() == nCampaignID)
            return pCampaign;
    return nullptr;
}

// The campaign is deleted while the iterator still points at it, and the method returns straight
// after erase because the iterator is no longer valid. Without bDelete the caller must already
// hold the pointer and now owns the campaign.
void CCampaignDataList::Remove(int32_t nCampaignID, bool bDelete)
{
    for (auto it = m_campaigns.begin(); it != m_campaigns.end(); ++it)
        if ((*it)->GetCampaignID() == nCampaignID)
        {
            if (bDelete)
                delete *it;
            m_campaigns.erase(it);
            return;
        }
}

// With bDelete false the pointers are merely dropped, so someone else must own the campaigns by
// then.
void CCampaignDataList::DeleteAll(bool bDelete)
{
    if (bDelete)
        for (CCampaignData* pCampaign : m_campaigns)
            delete pCampaign;
    m_campaigns.clear();
}

bool CCampaignDataList::Write(CFileStream& stream)
{
    const DWORD nBase = stream.GetPosition();
    // Once a step fails, bOk stops every later write through short-circuiting, and the failure
    // reaches the caller.
    bool bOk = stream.WriteValue(WRITE_VERSION) && stream.WriteValue(GetCount());
    // A placeholder index, written again once the offsets are known.
    for (const CCampaignData* pCampaign : m_campaigns)
        bOk = bOk && stream.WriteValue(pCampaign->GetCampaignID()) && stream.WriteValue(pCampaign->GetCampaignID());
    // A later campaign of an id replaces the offset of an earlier one.
    std::map<int32_t, int32_t> offsets;
    for (CCampaignData* pCampaign : m_campaigns)
    {
        // Taken before the record is written. With two campaigns the index fills bytes 8 to 23, so
        // the first offset is 24; if that record takes 1000 bytes, the second is 1024.
        offsets[pCampaign->GetCampaignID()] = static_cast<int32_t>(stream.GetPosition() - nBase);
        bOk = bOk && pCampaign->Write(stream);
    }
    const DWORD nEnd = stream.GetPosition();
    // Skips the version and the count, 4 bytes each. The index is rewritten in the same order and
    // size, so it covers the placeholders exactly.
    bOk = bOk && stream.Seek(nBase + 8) != INVALID_SET_FILE_POINTER;
    for (const CCampaignData* pCampaign : m_campaigns)
        bOk = bOk && stream.WriteValue(pCampaign->GetCampaignID()) &&
              stream.WriteValue(offsets[pCampaign->GetCampaignID()]);
    // The stream is left at the list's end, so that what follows is written after it.
    return bOk && stream.Seek(nEnd) != INVALID_SET_FILE_POINTER;
}

bool CCampaignDataList::WriteFile(const char* pPath)
{
    return STREAM_WriteFileSafely(pPath, [this](CFileStream& stream) { return Write(stream); });
}

bool CCampaignDataList::ReadFile(const char* pPath, const CIntSet* pWanted)
{
    CFileStream stream;
    if (!stream.Open(pPath, "rb"))
    {
        // A file that cannot be opened empties the list as well, the same outcome as a failed
        // Read.
        DeleteAll(true);
        LOG_Message(100, "CCampaignDataList::ReadFile - cannot open %s\n", pPath ? pPath : "");
        return false;
    }
    return Read(stream, pWanted);
}

bool CCampaignDataList::Read(CFileStream& stream, const CIntSet* pWanted)
{
    // Pointers obtained earlier from Find are invalid from here on, even if the read then fails.
    DeleteAll(true);
    const DWORD nBase = stream.GetPosition();
    int32_t nVersion = 0;
    if (!stream.ReadValue(nVersion) || (nVersion != WRITE_VERSION && nVersion != UNINDEXED_VERSION))
    {
        LOG_Message(100, "CCampaignDataList::Read - unknown version %d\n", nVersion);
        return false;
    }
    const bool bOk =
        nVersion == UNINDEXED_VERSION ? ReadUnindexed(stream, pWanted) : ReadIndexed(stream, nBase, pWanted);
    if (!bOk)
        DeleteAll(true);
    return bOk;
}

// Without offsets an unwanted record cannot be skipped, so each is read in full and dropped
// afterwards.
bool CCampaignDataList::ReadUnindexed(CFileStream& stream, const CIntSet* pWanted)
{
    int32_t nCount = 0;
    return STREAM_ReadCount(stream, nCount, MIN_CAMPAIGN_BYTES, "CCampaignDataList") &&
           ReadRecords(stream, nCount, pWanted);
}

bool CCampaignDataList::ReadIndexed(CFileStream& stream, DWORD nBase, const CIntSet* pWanted)
{
    int32_t nCount = 0;
    if (!STREAM_ReadCount(stream, nCount, INDEX_ENTRY_BYTES + MIN_CAMPAIGN_BYTES, "CCampaignDataList"))
        return false;
    const DWORD nSize = stream.GetSize();
    std::map<int32_t, int32_t> offsets;
    for (int32_t i = 0; i < nCount; ++i)
    {
        int32_t nID = 0;
        int32_t nOffset = 0;
        if (!stream.ReadValue(nID) || !stream.ReadValue(nOffset))
            return false;
        // An offset must point past the index and leave room for a record.
        const int64_t nAt = int64_t{nBase} + nOffset;
        if (nOffset < 8 + int64_t{nCount} * INDEX_ENTRY_BYTES || nAt + MIN_CAMPAIGN_BYTES > int64_t{nSize})
        {
            LOG_Message(100, "CCampaignDataList::Read - campaign %d has offset %d outside the file\n", nID, nOffset);
            return false;
        }
        // For a repeated id the last offset counts.
        offsets[nID] = nOffset;
    }
    // The stream now stands just behind the index, so the records are read in sequence and the
    // offsets are not used.
    if (!pWanted)
        return ReadRecords(stream, nCount, nullptr);
    for (int32_t nID : *pWanted)
    {
        const auto it = offsets.find(nID);
        if (it == offsets.end())
            continue;
        LOG_Message(100, "Loading campaignid %d, offset%d\n", nID, it->second);
        // The unique_ptr frees a half-read campaign on the early return; the list takes ownership
        // only at release.
        auto pCampaign = std::make_unique<CCampaignData>(-1);
        if (stream.Seek(nBase + static_cast<DWORD>(it->second)) == INVALID_SET_FILE_POINTER || !pCampaign->Read(stream))
            return false;
        // The campaign is found later by the id in its record, which may differ from the one in
        // the index.
        LOG_Message(100, "Loaded campaignid %d, it's real id was %d\n", nID, pCampaign->GetCampaignID());
        m_campaigns.push_back(pCampaign.release());
    }
    return true;
}

bool CCampaignDataList::ReadRecords(CFileStream& stream, int32_t nCount, const CIntSet* pWanted)
{
    for (int32_t i = 0; i < nCount; ++i)
    {
        auto pCampaign = std::make_unique<CCampaignData>(-1);
        if (!pCampaign->Read(stream))
        {
            LOG_Message(100, "CCampaignDataList::Read - campaign %d of %d does not read\n", i + 1, nCount);
            return false;
        }
        // An unwanted campaign is not released, so it is deleted at the end of this pass.
        if (!pWanted || pWanted->count(pCampaign->GetCampaignID()) != 0)
            m_campaigns.push_back(pCampaign.release());
    }
    return true;
}
