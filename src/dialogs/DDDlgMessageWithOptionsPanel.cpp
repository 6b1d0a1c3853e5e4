// The information panel of the joint-attack layout: left of the options, the nation leading the
// attack with its ruler, the nations already joined, the nation asked to join with its ruler, and
// the months the attack still runs.
#include "dialogs/DDDlgMessageWithOptions.h"

#include "dialogs/DialogHelpers.h"
#include "shell/EditionPaths.h"
#include "ui/ImageSet.h"
#include "ui/TextBlock.h"

#include <cstdio>
#include <string>

namespace
{
// Every text block of the panel, label or name, is put at this one depth (32767). The flags of the
// members use 32717, that is 50 less, while those of the leader and of the requested nation use
// 10.
constexpr int32_t PANEL_TEXT_DEPTH = 0x7fff;
constexpr int32_t PANEL_FLAG_DEPTH = 10;
constexpr int32_t PANEL_MEMBER_FLAG_DEPTH = 32717;
constexpr int32_t PANEL_NAME_FONT = 0;
// The image number taken when a nation's own flag number is negative.
constexpr int32_t NO_FLAG = 62;
// Added to a nation's id to give the id of its image set, so nation 4 uses set 1004. IsNationShown
// relies on the same sum to find flags already on the panel.
constexpr int32_t PANEL_FLAG_SETS = 1000;

struct SPanelLabel
{
    int32_t nID;
    const char* pTag;
    CPoint2i at;
};
const SPanelLabel PANEL_LABELS[] = {
    {45, "LOCALTEXT_STD_PALACE_DIPLOMACYMODE_JOINT_ATK_DLG_LEADING_NATION_LABEL", {50, 65}},
    {46, "LOCALTEXT_STD_PALACE_DIPLOMACYMODE_JOINT_ATK_DLG_NATION_LABEL", {85, 85}},
    {47, "LOCALTEXT_STD_PALACE_DIPLOMACYMODE_JOINT_ATK_DLG_RULER_LABEL", {85, 102}},
    {48, "LOCALTEXT_STD_PALACE_DIPLOMACYMODE_JOINT_ATK_DLG_JOINING_NATIONS_LABEL", {50, 120}},
    {50, "LOCALTEXT_STD_PALACE_DIPLOMACYMODE_JOINT_ATK_DLG_TARGET_SEL_MSG", {315, 65}},
    {51, "LOCALTEXT_STD_PALACE_DIPLOMACYMODE_JOINT_ATK_DLG_NATION_REQUESTED_LABEL", {50, 232}},
    {52, "LOCALTEXT_STD_PALACE_DIPLOMACYMODE_JOINT_ATK_DLG_NATION_LABEL", {85, 253}},
    {53, "LOCALTEXT_STD_PALACE_DIPLOMACYMODE_JOINT_ATK_DLG_RULER_LABEL", {85, 270}},
    {54, "LOCALTEXT_STD_PALACE_DIPLOMACYMODE_JOINT_ATK_DLG_CURR_JOINT_ATK_DURATION", {50, 292}},
};
} // namespace

// A tag without a text template still gets its block, with an empty caption, so the label's id is
// there either way.
void CDDDlgMessageWithOptions::AddPanelLabels()
{
    for (const SPanelLabel& label : PANEL_LABELS)
    {
        const CTextBlock* pTemplate = DLG_GetTextTemplate(label.pTag);
        CTextBlock empty;
        if (CTextBlock* pBlock = NewTextBlock(label.nID, pTemplate ? pTemplate : &empty, label.at))
            pBlock->m_nDepth = PANEL_TEXT_DEPTH;
    }
}

// Returns true only when the flag's sprite was made; a negative nation id means no nation and adds
// nothing. The image set is looked up before it is loaded, so a second flag of the same nation
// shares the first one's set.
bool CDDDlgMessageWithOptions::AddPanelFlag(const SPanelNation& nation, int32_t nSpriteID, const CPoint2i& point,
                                            int32_t nDepth)
{
    if (nation.nNationID < 0)
        return false;
    // The panel's flags have image sets of their own, apart from the options' flags and the
    // buttons' pictures.
    const int32_t nSetID = PANEL_FLAG_SETS + nation.nNationID;
    CDDImageSet* pSet = GetImageSet(nSetID);
    if (!pSet)
    {
        char path[160];
        // The number is padded to three digits: flag 7 loads cmn_btn_NationFlag007.bmp.
        std::snprintf(path, sizeof(path), "images\\cmn\\nationflags\\cmn_btn_NationFlag%.3d.bmp",
                      nation.nFlagNumber >= 0 ? nation.nFlagNumber : NO_FLAG);
        pSet = NewImageSet(GAME_GetEditionPath(path), nSetID, 1, 3, true);
    }
    return pSet && NewSprite2(pSet, nSpriteID, point.x, point.y, nDepth);
}

bool CDDDlgMessageWithOptions::IsNationShown(int32_t nNationID) const
{
    return GetSprite(FIRST_FLAG_SPRITE + nNationID) || GetImageSet(PANEL_FLAG_SETS + nNationID);
}

void CDDDlgMessageWithOptions::AddPanelText(int32_t nID, const std::u16string& text, const CPoint2i& point)
{
    if (CTextBlock* pBlock = NewTextBlockFromText(nID, PANEL_NAME_FONT, text.c_str(), point))
        pBlock->m_nDepth = PANEL_TEXT_DEPTH;
}

// The labels come first and stay even when the leader or the requested nation has no id; the rest
// is then left out.
void CDDDlgMessageWithOptions::AddJointAttackPanel(const SJointAttackPanel& panel)
{
    AddPanelLabels();
    if (panel.leader.nNationID < 0 || panel.requested.nNationID < 0)
        return;
    // The leader's flag must be added before the members: its image set gives their row height,
    // and its presence lets IsNationShown drop a member that is the leader.
    AddPanelFlag(panel.leader, LEADER_FLAG_SPRITE, CPoint2i(47, 82), PANEL_FLAG_DEPTH);
    AddPanelText(LEADER_NAME_TEXT, panel.leader.name, CPoint2i(175, 85));
    AddPanelText(LEADER_RULER_TEXT, panel.leader.ruler, CPoint2i(175, 102));
    int32_t nRow = 0;
    for (const SPanelNation& member : panel.members)
    {
        if (nRow >= MAX_PANEL_MEMBERS)
            break;
        // The row is taken before the member is checked, so a skipped member leaves its row empty
        // and counts towards the three. With flags 25 high, the third member (k = 2) has its flag
        // at y 185 and its name at y 190.
        const int32_t k = nRow++;
        // The rows stand one flag apart.
        const CDDImageSet* pLeaderFlag = GetImageSet(PANEL_FLAG_SETS + panel.leader.nNationID);
        const int32_t nFlagHeight = pLeaderFlag ? pLeaderFlag->GetCellHeight() : 25;
        // A nation already shown (the leader, or one among the options) is not shown twice.
        if (member.nNationID < 0 || IsNationShown(member.nNationID))
            continue;
        // The name is added only when its flag was, so no row shows a name alone.
        if (AddPanelFlag(member, FIRST_MEMBER_FLAG_SPRITE + k, CPoint2i(47, 135 + k * nFlagHeight),
                         PANEL_MEMBER_FLAG_DEPTH))
            AddPanelText(FIRST_MEMBER_TEXT + k, member.name, CPoint2i(110, 140 + 25 * k));
    }
    const std::string duration = std::to_string(panel.nDuration);
    // The digits are plain ASCII, so widening them one by one gives a valid UTF-16 text.
    AddPanelText(DURATION_TEXT, std::u16string(duration.begin(), duration.end()), CPoint2i(175, 292));
    AddPanelFlag(panel.requested, REQUESTED_FLAG_SPRITE, CPoint2i(47, 250), PANEL_FLAG_DEPTH);
    AddPanelText(REQUESTED_NAME_TEXT, panel.requested.name, CPoint2i(175, 253));
    AddPanelText(REQUESTED_RULER_TEXT, panel.requested.ruler, CPoint2i(175, 270));
}
