// The campaigns of one ".ste" file: the start list, the tournament lists, a saved game. It owns its
// campaigns; a caller keeps one by taking it out with Remove without deletion.
//
// File (version 201), from the position B where the list starts: version, count N, N index entries
// {campaign id, offset of its record from B}, then the N campaign records. Version 200 (read only):
// version, count, the records without an index.
#pragma once

#include "foundation/FileStream.h"
#include "foundation/IntSet.h"

#include <vector>

class CCampaignData;

class CCampaignDataList
{
public:
    static constexpr int32_t WRITE_VERSION = 201;
    static constexpr int32_t UNINDEXED_VERSION = 200;

    CCampaignDataList() = default;
    CCampaignDataList(const CCampaignDataList&) = delete;
    CCampaignDataList& operator=(const CCampaignDataList&) = delete;
    // Deletes the campaigns.
    ~CCampaignDataList();

    // Version 201 with its index; each campaign's integrity check runs as it is written. False when
    // the stream refused a write or a seek.
    bool Write(CFileStream& stream);
    // Empties the list, then reads the campaigns of the set (all without one); a wanted id that the
    // index lacks is skipped. False, with a log line and the list left empty, on another version, a
    // count or an index offset that the stream cannot hold, or a campaign that does not read.
    bool Read(CFileStream& stream, const CIntSet* pWanted = nullptr);

    // The list as a file of its own (a saved game, a tournament list): written to a temporary name
    // and renamed over the file, so that a failed write (reported with false) leaves the old file;
    // read as Read does.
    bool WriteFile(const char* pPath);
    bool ReadFile(const char* pPath, const CIntSet* pWanted = nullptr);

    // Takes the campaign over.
    void Add(CCampaignData* pCampaign);
    // The first campaign of the id, null when none.
    CCampaignData* Find(int32_t nCampaignID) const;
    // Takes the first campaign of the id out of the list, deleting it with bDelete.
    void Remove(int32_t nCampaignID, bool bDelete);
    void DeleteAll(bool bDelete);
    int32_t GetCount() const { return static_cast<int32_t>(m_campaigns.size()); }
    std::vector<CCampaignData*>::const_iterator begin() const { return m_campaigns.begin(); }
    std::vector<CCampaignData*>::const_iterator end() const { return m_campaigns.end(); }

private:
    bool ReadUnindexed(CFileStream& stream, const CIntSet* pWanted);
    bool ReadIndexed(CFileStream& stream, DWORD nBase, const CIntSet* pWanted);
    // Reads the records one after another from where the stream stands.
    bool ReadRecords(CFileStream& stream, int32_t nCount, const CIntSet* pWanted);

    std::vector<CCampaignData*> m_campaigns;
};
