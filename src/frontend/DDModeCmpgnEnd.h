// The campaign-end screen's common part: the ending (the victory or death movie), the report on
// the ruler whose reign ended, and the way on: the main menu, or the campaign continued by a
// successor of the ruler's family on the world map. The editions' screens derive from it and lay
// the report out; this part takes the campaign over from the record, judges who may follow, asks
// the player and hands the campaign on.
#pragma once

#include "campaign/CampaignData.h"
#include "foundation/UIntMap.h"
#include "persons/PersonList.h"
#include "shell/DDMode.h"

#include <string>

class CDDSprite;
class CPerson;

// Scene ids the base knows: the sprite whose release leads to the exit confirmation.
constexpr int32_t CMPGNEND_EXIT_SPRITE = 2;
// The ending movies' file ids.
constexpr int32_t CMPGNEND_MOVIE_VICTORY = 0;
constexpr int32_t CMPGNEND_MOVIE_DEATH = 1;

class CDDModeCmpgnEnd : public CDDMode
{
public:
    // Takes the record over (and deletes it); the campaign it carries is the screen's from now on.
    explicit CDDModeCmpgnEnd(CDDInterModeData* pRecord);
    ~CDDModeCmpgnEnd() override;

    // The base's clicks: the report on the first click, the exit sprite's press and release.
    LRESULT SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam) override;
    // The answer of the successor choice or of the exit message.
    int32_t HandleDialogClosing(CDDDialog* pDialog) override;
    void Release() override;

    virtual void ShowRulerReport() = 0;
    // The way out of the report: the main menu after a victory, else the successor choice or the
    // message that the campaign is over.
    virtual void ConfirmExit();
    // Asks for the next screen once; for the world map the successor takes the throne first and
    // the campaign goes with him.
    virtual void ChangeModeWithSuccessor(int32_t nMode, CPerson* pSuccessor);

    // The ruler whose reign ended: the ruler whose death ended the campaign, else the ruler of the
    // player's nation; null without either.
    CPerson* GetFinalRuler() const;
    // The description of the final ruler's reign: the edition's key and its text (empty when the
    // text file has no block of that key).
    std::string GetRulerDescriptionKey() const;
    std::u16string GetRulerDescriptionText() const;
    // The final ruler's reign ends today (its record gets the date and the nation's ratings).
    void CloseReignRecord();

    CCampaignData* GetCampaignData() const { return m_pCampaignData; }
    const CPersonList& GetSuccessors() const { return m_Successors; }
    bool IsVictory() const { return m_bVictory != 0; }
    bool IsReportShown() const { return m_bReportShown != 0; }

    CUIntMap m_ChildCountMap;
    CUIntMap m_SpouseFlagMap;
    CCampaignData* m_pCampaignData = nullptr;
    BYTE m_bVictory = 0;
    BYTE m_bReportShown = 0;
    BYTE m_bMovieStarted = 0;
    BYTE m_bEndRequested = 0;
    int32_t m_nGameKind = 0;
    CPersonList m_Successors;

protected:
    // The edition's differences.
    virtual const char* GetKeyPrefix() const = 0;
    virtual CCampaignData::SCampaignEndSuccessorRules GetSuccessorRules() const = 0;
    // What the new reign changes at court beyond the throne.
    virtual bool CourtReactsToSuccession() const { return false; }
    // The ending movie of the campaign's outcome, stoppable by a click.
    void PlayEndingMovie();
    // The sprite whose press and release lead out of the report (-1: none; the screen has buttons
    // of its own).
    virtual int32_t GetExitSpriteID() const { return CMPGNEND_EXIT_SPRITE; }

private:
    void CollectSuccessors();
    void OpenSuccessorChoice();
    void OpenExitMessage();
    CDDSprite* GetExitSprite() const;
};
