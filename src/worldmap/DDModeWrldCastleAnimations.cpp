// The castle marks that move every frame: the flames of a town in revolt, the fire of sabotage
// while enemy agents work in it, and over the player's own castles the exclamation marks that call
// him there (a person with a report or a complaint). The marks are made with the castle's sprites
// and at the end of a turn; here they only step their frames and show or hide.
#include "worldmap/DDModeWrld.h"

#include "campaign/CampaignData.h"
#include "castles/Castle.h"
#include "persons/Person.h"
#include "persons/PersonList.h"
#include "ui/DDScrollScene.h"
#include "ui/DDSprite.h"
#include "ui/ImageSet.h"

#include <algorithm>

namespace
{
// The marks stand over the town pictures of the castles below them on the map.
constexpr int32_t CASTLE_ANIMATION_MARK_DEPTH_BAND = 18783;
constexpr int32_t CASTLE_ANIMATION_PERSON_MARK_DEPTH_BAND = 18683;
// The notice bits of a person the player should hear of: a report of his nation's problems, a
// complaint of his own (the weightier).
constexpr int32_t CASTLE_ANIMATION_NOTICE_ANY = 0x3;
constexpr int32_t CASTLE_ANIMATION_NOTICE_COMPLAINT = 0x2;
constexpr int32_t CASTLE_ANIMATION_ROW_REPORT = 0;
constexpr int32_t CASTLE_ANIMATION_ROW_COMPLAINT = 1;
constexpr int32_t CASTLE_ANIMATION_ROW_PENDING = 2;

void CastleAnimationStepColumn(CDDSprite& sprite)
{
    const CDDImageSet* pSet = sprite.GetImageSet();
    const int32_t nColumns = pSet ? std::max(1, pSet->GetColumns()) : 1;
    sprite.SetCellColumn((sprite.m_nColumn + 1) % nColumns);
}

// One frame of a mark that shows exactly while its castle is in that state.
void CastleAnimationStepMark(CDDSprite* pMark, bool bShown)
{
    if (!pMark)
        return;
    CastleAnimationStepColumn(*pMark);
    pMark->SetVisible(bShown);
    pMark->SetDepth(pMark->m_nY + CASTLE_ANIMATION_MARK_DEPTH_BAND);
}
} // namespace

void CDDModeWrld::AnimateCastleRevoltMark(const CCastle& castle)
{
    if (CDDScrollScene* pScene = GetScrollScene())
        CastleAnimationStepMark(pScene->GetSprite(castle.m_nCastleID + REVOLT_MARK_SPRITE_BASE), castle.m_bInRevolt);
}

void CDDModeWrld::AnimateCastleSabotageMark(const CCastle& castle)
{
    if (CDDScrollScene* pScene = GetScrollScene())
        CastleAnimationStepMark(pScene->GetSprite(castle.m_nCastleID + SABOTAGE_SPRITE_BASE),
                                castle.GetMaxCounter() > 0);
}

int32_t CDDModeWrld::GetCastlePersonMarkerRow(const CCastle& castle) const
{
    CPersonList persons;
    castle.CollectPersons(persons, false, false, -1, false, true, true);
    CPersonList noticed;
    persons.CollectByStatusFlags(CASTLE_ANIMATION_NOTICE_ANY, &noticed);
    const bool bComplaint =
        std::any_of(noticed.begin(), noticed.end(),
                    [](const CPerson* pPerson)
                    { return pPerson && (pPerson->m_dwNoticeFlags & CASTLE_ANIMATION_NOTICE_COMPLAINT) != 0; });
    if (bComplaint)
        return CASTLE_ANIMATION_ROW_COMPLAINT;
    // A notice waiting at the castle (a death of the player's own) gives the third look.
    if (HasCastleEventDialogs(castle.m_nCastleID))
        return CASTLE_ANIMATION_ROW_PENDING;
    return noticed.GetCount() > 0 ? CASTLE_ANIMATION_ROW_REPORT : -1;
}

void CDDModeWrld::UpdateCastlePersonMarkers(const CCastle& castle)
{
    CDDScrollScene* pScene = GetScrollScene();
    CDDSprite* pMark = pScene ? pScene->GetSprite(castle.m_nCastleID + CASTLE_PERSON_MARK_SPRITE_BASE) : nullptr;
    CDDSprite* pMiniMark =
        pScene ? pScene->GetSprite(castle.m_nCastleID + CASTLE_PERSON_MINI_MARK_SPRITE_BASE) : nullptr;
    if (!pMark || !pMiniMark)
        return;
    if (castle.GetNationID() != GetPlayerNationID() || castle.GetNationID() < 0)
    {
        pMark->SetVisible(false);
        pMiniMark->SetVisible(false);
        return;
    }
    CastleAnimationStepColumn(*pMark);
    CastleAnimationStepColumn(*pMiniMark);
    const int32_t nRow = GetCastlePersonMarkerRow(castle);
    if (nRow >= 0)
    {
        pMark->SetCellRow(nRow);
        pMiniMark->SetCellRow(nRow);
    }
    pMark->SetVisible(nRow >= 0);
    pMiniMark->SetVisible(nRow >= 0 && m_bShowSecondCastleMarker);
    pMark->SetDepth(pMark->m_nY + CASTLE_ANIMATION_PERSON_MARK_DEPTH_BAND);
}

void CDDModeWrld::AnimateCastleMarks()
{
    if (!m_pCampaignData)
        return;
    for (const CCastle* pCastle : m_pCampaignData->GetCastleList())
    {
        AnimateCastleRevoltMark(*pCastle);
        AnimateCastleSabotageMark(*pCastle);
        UpdateCastlePersonMarkers(*pCastle);
    }
}
