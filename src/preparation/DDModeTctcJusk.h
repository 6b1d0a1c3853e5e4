// The preparation screen of the edition without a flag: the rules, the dialogs and the strip of the
// Cirn screen in another layout. The generals stand in two staggered rows along the top, the slots
// are plain rings (each division takes the formation's own first order), the lord stands in the
// headquarters from the start and alone may, the detachment places are always shown and refused by
// the drop rules, and there is no weather, time of day, sorting or help button. Leaving is not
// offered in a campaign battle or a mission. The selected army formation shows its icon; a button
// records the battle under a name the player gives, another deletes a formation of his own.
#pragma once

#include "preparation/DDModeTctcBexa.h"

class CDDModeTctcJusk : public CDDModeTctcBexa
{
public:
    static const SLayout JUSK_LAYOUT;
    static constexpr int32_t GAME_TYPE_CAMPAIGN = 1;
    static constexpr int32_t GAME_TYPE_MISSION = 3;
    // The icon of army formation n (1-12) is sprite n + base; the custom and special ones follow.
    static constexpr int32_t SPRITE_FORMATION_ICON_BASE = 454372;
    static constexpr int32_t SPRITE_CUSTOM_FORMATION_ICON = 455373;
    static constexpr int32_t SPRITE_SPECIAL_FORMATION_ICON = 455374;
    static constexpr int32_t SPRITE_RECORD = 0;

    explicit CDDModeTctcJusk(CDDInterModeData* pRecord);
    ~CDDModeTctcJusk() override;

    void CreateDivisionSlots() override;
    void SelectArmyFormation(int32_t nFormationID) override;
    LRESULT SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam) override;
    int32_t HandleDialogClosing(CDDDialog* pDialog) override;
    // The icon sprite of a regular army formation (1-12); -1 for another id.
    static int32_t GetFormationIconSprite(int32_t nFormationID);
    const char* GetReplayName() const { return m_szReplayName; }
    CPoint2i GetGeneralEntryPosition(int32_t nEntry) override;
    // The person card, in every game.
    void OpenPersonalInfo(CPerson* pPerson) override { OpenPersonCard(pPerson); }

private:
    void CreateFormationIcons();
    // Only the selected formation's icon shows: the custom one's for a formation of the player's,
    // the castle one's for a special formation.
    void ShowFormationIcon();
    void CreateRecordAndDeleteButtons();
    // A standard formation nobody changed: nothing to delete.
    bool IsStandardFormationUnchanged() const;
    void PressJuskButton(const CPoint2i& ptMouse);
    void ReleaseJuskButton(const CPoint2i& ptMouse);
    void AskReplayName();
    void AskDeleteFormation();
    // A formation changed by hand: a press on next, previous or OK asks whether to save it first
    // (DDModeTctcJuskFormations.cpp). True when the question opened.
    bool AskSaveFormation(const CPoint2i& ptMouse);
    // The answer: saved as the player's own, or dropped (kept for this battle when OK asked).
    void AnswerSaveFormation(bool bSave);
};
