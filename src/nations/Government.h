// The 48 ranked posts of a nation, from the emperor's down to the peasant's. Posts 0..31 are the
// imperial court's (the court nation's ruler holds post 0; the others stay closed), 32..47 the
// nation's own (its ruler holds post 32). A person's title rank mirrors the table: 47 is no post.
// Rebuilt from the rulers when the world map sets up a campaign; not stored.
#pragma once

#include "foundation/IntList.h"

class CNation;
class CPerson;

class CGovernment
{
public:
    static constexpr int32_t POST_COUNT = 48;
    // The first of the nation's own posts, and the post that stands for none.
    static constexpr int32_t FIRST_NATION_POST = 32;
    static constexpr int32_t NO_POST = 47;
    // The emperor's post, and the nation whose government is the court.
    static constexpr int32_t EMPEROR_POST = 0;
    static constexpr int32_t COURT_NATION_ID = 14;
    // Slot values beside a holder's id.
    static constexpr int32_t POST_CLOSED = -1;
    static constexpr int32_t POST_VACANT = -2;

    CGovernment();
    virtual ~CGovernment() = default;
    CGovernment(const CGovernment&) = delete;
    CGovernment& operator=(const CGovernment&) = delete;

    // Gives the post to an alive adult who does not hold it yet: a vacant post at once; a held
    // post when its holder is still among the nation's castle persons, who then holds none; a
    // closed post never. The post the person held before becomes vacant.
    void AssignToPost(int32_t nPost, CPerson* pPerson);
    // Appends the posts that can be granted: every open post of the nation's own, and a court post
    // that is vacant or held by an available person of the nation's castles. Nothing in the
    // editions without court posts (Jusk, Yarv).
    void GetAvailablePosts(CIntList& out) const;
    // The palace's words for the same two: the court ranks the nation can grant now, and a grant.
    void CollectOpenRanks(CIntList& out) const { GetAvailablePosts(out); }
    void AppointToPost(int32_t nRank, CPerson* pPerson) { AssignToPost(nRank, pPerson); }
    // Records the person as the holder of the rank in this table without moving his own rank: the
    // court's record of a court rank that a nation granted. The holder before (found among this
    // nation's castle persons) holds the rank no longer; a closed rank records nobody.
    void RecordHolder(int32_t nRank, const CPerson& person);

    void SetNation(CNation* pNation) { m_pNation = pNation; }
    CNation* GetNation() const { return m_pNation; }
    // The slot of a post: a person id, POST_VACANT or POST_CLOSED; POST_CLOSED outside 0..47.
    int32_t GetPostHolder(int32_t nPost) const;

    int32_t m_anPosts[POST_COUNT] = {};
    CNation* m_pNation = nullptr;

private:
    // Whether a person of the id is among the nation's castle persons that pass the filter (with
    // bAvailable only alive adults at home); false without a nation.
    bool IsCastlePerson(int32_t nPersonID, bool bAvailable, CPerson** ppFound) const;
};
