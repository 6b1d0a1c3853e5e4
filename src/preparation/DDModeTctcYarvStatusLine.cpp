// The status line of the Yarv edition's preparation screen: the top-left corner names whatever lies
// under the mouse (a button, a slot by its kind and the kind of battle, a general's portrait), and
// empties over the background or a dimmed button.
#include "preparation/DDModeTctcYarv.h"

#include "battlefield/Battlefield.h"
#include "ui/DDSprite.h"
#include "ui/LocalTextManager.h"
#include "ui/Scene.h"
#include "ui/TextBlock.h"

#include <cstring>

namespace
{
struct SYarvStatusTag
{
    int32_t nFirstID, nLastID;
    const char* pTag;
};
const SYarvStatusTag YARV_STATUS_TAGS[] = {
    {CDDModeTctc::SPRITE_DELETE_FORMATION, CDDModeTctc::SPRITE_DELETE_FORMATION,
     "LOCALTEXT_Jusk_TOOLTIP_TCTC_DELETE_CUSTOM_FORMATION"},
    {CDDModeTctcBexa::SPRITE_NEXT_FORMATION, CDDModeTctcBexa::SPRITE_NEXT_FORMATION,
     "LOCALTEXT_Jusk_TOOLTIP_TCTC_NEXT_FORMATION"},
    {CDDModeTctcBexa::SPRITE_PREVIOUS_FORMATION, CDDModeTctcBexa::SPRITE_PREVIOUS_FORMATION,
     "LOCALTEXT_Jusk_TOOLTIP_TCTC_PREV_FORMATION"},
    {CDDModeTctcBexa::SPRITE_OK, CDDModeTctcBexa::SPRITE_OK, "LOCALTEXT_Jusk_TOOLTIP_TCTC_OK"},
    {CDDModeTctc::SPRITE_AUTO_DEPLOY, CDDModeTctc::SPRITE_AUTO_DEPLOY, "LOCALTEXT_Jusk_TOOLTIP_TCTC_AUTODEPLOY"},
    {CDDModeTctc::SPRITE_MOVE_HANDLE, CDDModeTctc::SPRITE_MOVE_HANDLE,
     "LOCALTEXT_Jusk_TOOLTIP_TCTC_CHANGE_FORMATION_MANUALLY_MOVE"},
    {CDDModeTctc::SPRITE_ROTATE_HANDLE, CDDModeTctc::SPRITE_ROTATE_HANDLE,
     "LOCALTEXT_Jusk_TOOLTIP_TCTC_CHANGE_FORMATION_MANUALLY_ROTATE"},
    {CDDModeTctc::SPRITE_PREVIOUS_HANDLE, CDDModeTctc::SPRITE_PREVIOUS_HANDLE,
     "LOCALTEXT_Jusk_TOOLTIP_TCTC_CHANGE_FORMATION_MANUALLY_PREV_FORMATION"},
    {CDDModeTctc::SPRITE_NEXT_HANDLE, CDDModeTctc::SPRITE_NEXT_HANDLE,
     "LOCALTEXT_Jusk_TOOLTIP_TCTC_CHANGE_FORMATION_MANUALLY_NEXT_FORMATION"},
    {CDDModeTctcBexa::SPRITE_NEXT_PAGE, CDDModeTctcBexa::SPRITE_NEXT_PAGE,
     "LOCALTEXT_Jusk_TOOLTIP_TCTC_NEXT_GENERAL_PAGE"},
    {CDDModeTctcBexa::SPRITE_PREVIOUS_PAGE, CDDModeTctcBexa::SPRITE_PREVIOUS_PAGE,
     "LOCALTEXT_Jusk_TOOLTIP_TCTC_PREV_GENERAL_PAGE"},
    {CDDModeTctcYarv::SPRITE_BEHAVIOUR_BUTTON, CDDModeTctcYarv::SPRITE_BEHAVIOUR_BUTTON,
     "LOCALTEXT_Yarv_TOOLTIP_TCTC_SET_INIT_DIV_BEHAVIOUR"},
    {CDDModeTctcYarv::SPRITE_HELP_BUTTON, CDDModeTctcYarv::SPRITE_HELP_BUTTON, "LOCALTEXT_Yarv_TOOLTIP_TCTC_HELP"},
    {4127, 54129, "LOCALTEXT_Jusk_TOOLTIP_TCTC_GENERALS"},
};
// The slots' sprites and the small portraits that stand on the map.
constexpr int32_t YARV_FIRST_SLOT_SPRITE = 98;
constexpr int32_t YARV_LAST_SLOT_SPRITE = 118;
constexpr int32_t YARV_FIRST_MINI = 71;
constexpr int32_t YARV_LAST_MINI = 97;
// A small portrait over slot 11 or a detachment names the plain text on any map.
constexpr int32_t YARV_FIRST_PLAIN_SLOT = 109;
// The line keeps its text.
constexpr const char* YARV_KEEP = "";
} // namespace

const char* CDDModeTctcYarv::GetStatusTag(const CDDSprite& sprite, const CPoint2i& ptMouse) const
{
    const int32_t nID = sprite.m_nID;
    for (const SYarvStatusTag& tag : YARV_STATUS_TAGS)
        if (nID >= tag.nFirstID && nID <= tag.nLastID)
            return tag.pTag;
    // Castle and fixed-deployment maps keep their divisions where they stand: the plain texts; a
    // field battle's texts tell how to move them.
    const bool bFixed = m_pBattlefield && m_pBattlefield->IsFixedDeploymentMap();
    if (nID >= YARV_FIRST_SLOT_SPRITE && nID <= YARV_LAST_SLOT_SPRITE)
        switch (sprite.m_nUserData1)
        {
        case 0:
            return bFixed ? "LOCALTEXT_Jusk_TOOLTIP_TCTC_DIVISION_SLOT_MARSHAL"
                          : "LOCALTEXT_Jusk_TOOLTIP_TCTC_DIVISION_SLOT_MARSHAL_NORMAL_BATTLE";
        case 1:
            return bFixed ? "LOCALTEXT_Jusk_TOOLTIP_TCTC_DIVISION_SLOT_RESERVE"
                          : "LOCALTEXT_Jusk_TOOLTIP_TCTC_DIVISION_SLOT_RESERVE_NORMAL_BATTLE";
        case 2:
            return bFixed ? "LOCALTEXT_Jusk_TOOLTIP_TCTC_DIVISION_SLOT_STANDARD"
                          : "LOCALTEXT_Jusk_TOOLTIP_TCTC_DIVISION_SLOT_STANDARD_NORMAL_BATTLE";
        case 3:
            return "LOCALTEXT_Jusk_TOOLTIP_TCTC_DETACHMENT_STRIKE";
        case 4:
            return "LOCALTEXT_Jusk_TOOLTIP_TCTC_DETACHMENT_DELAY";
        default:
            return YARV_KEEP;
        }
    if (nID >= YARV_FIRST_MINI && nID <= YARV_LAST_MINI)
    {
        bool bOnPlainSlot = false;
        for (int32_t nSlot = YARV_FIRST_PLAIN_SLOT; nSlot <= YARV_LAST_SLOT_SPRITE && !bOnPlainSlot; ++nSlot)
            if (const CDDSprite* pSlot = m_pScene->GetSprite(nSlot))
                bOnPlainSlot = pSlot->GetRect().Contains(ptMouse);
        return bOnPlainSlot || bFixed ? "LOCALTEXT_Jusk_TOOLTIP_TCTC_GENERALS_MINI"
                                      : "LOCALTEXT_Jusk_TOOLTIP_TCTC_GENERALS_MINI_NORMAL_BATTLE";
    }
    return nullptr;
}

void CDDModeTctcYarv::UpdateStatusLine(const CPoint2i& ptMouse)
{
    CTextBlock* pLine = m_pScene ? m_pScene->GetTextBlock(TEXT_STATUS_LINE) : nullptr;
    if (!pLine)
        return;
    const CDDSprite* pHit = m_pScene->GetSpriteAtPoint(ptMouse, true, nullptr, false, false);
    const char* pTag = pHit && !pHit->IsTranslucent() ? GetStatusTag(*pHit, ptMouse) : nullptr;
    if (!pTag)
    {
        pLine->SetText(std::u16string());
        return;
    }
    // A tag the text file lacks leaves the line as it was.
    if (*pTag == '\0' || !g_pLocalTextManager || g_pLocalTextManager->GetTextIndex(pTag) <= 0)
        return;
    const CTextBlock* pText = g_pLocalTextManager->GetTextBlockByTag(pTag);
    pLine->SetText(pText ? pText->GetTextString() : std::u16string());
}

std::u16string CDDModeTctcYarv::GetStatusLine() const
{
    const CTextBlock* pLine = m_pScene ? m_pScene->GetTextBlock(TEXT_STATUS_LINE) : nullptr;
    return pLine ? pLine->GetTextString() : std::u16string();
}
