// A message over a background picture with a column of radio-style options (up to twenty) and an
// OK/Yes and a Cancel/No button: the player picks one option and confirms. The dialog records the
// answer and asks to be closed; its holder reads m_bAccepted and m_nChosenOption when it closes it.
// Options may carry a nation's flag beside them (the answer then also gives the chosen nation's
// id), and their captions may come as text indices or as ready text blocks (names the text file
// does not hold). The target choices of a war or an alliance stand in a framed panel with a title.
#pragma once

#include "foundation/IntList.h"
#include "ui/DDDialog.h"

#include <string>
#include <vector>

class CTextBlockList;

constexpr int32_t DIALOG_TYPE_MESSAGE_WITH_OPTIONS = 13;

class CDDDlgMessageWithOptions : public CDDDialog
{
public:
    static constexpr int32_t MAX_OPTIONS = 20;
    static constexpr int32_t BUTTON_OK = 0;
    static constexpr int32_t BUTTON_CANCEL = 1;
    // Option k (from 1) is sprite k + 1; its active caption has the text id sprite + OPTION_ACTIVE_STEP.
    static constexpr int32_t FIRST_OPTION_SPRITE = 2;
    static constexpr int32_t OPTION_ACTIVE_STEP = 21;
    static constexpr int32_t MESSAGE_TEXT_ID = 0;
    static constexpr int32_t STAMP_SPRITE_ID = 530;
    // The option flags' stamp bit: the callers pass 2 for the stamp, 1 for none.
    static constexpr int32_t OPTION_FLAG_STAMP = 0x2;
    static constexpr int32_t OPTION_IMAGE_SET = 2;

    // Layouts: plain, the target of a declaration of war, a joint attack, the target of an alliance.
    enum EKind
    {
        KIND_PLAIN = 0,
        KIND_DECLARE_WAR_TARGET = 1,
        KIND_JOINT_ATTACK = 2,
        KIND_ALLY_TARGET = 3
    };
    // A nation beside an option: its id (the option's value) and the number of its flag.
    struct SNationOption
    {
        int32_t nNationID = -1;
        int32_t nFlagNumber = 0;
    };
    // A nation of the joint-attack panel: its flag and the texts that name it and its ruler.
    struct SPanelNation
    {
        int32_t nNationID = -1;
        int32_t nFlagNumber = 0;
        std::u16string name;
        std::u16string ruler;
    };
    // What the joint-attack layout shows beside its options: the nation leading the attack (the
    // own nation when its attack has no leader the campaign knows), the members of the leader's
    // attack, how long it still runs, and the nation asked to join.
    struct SJointAttackPanel
    {
        SPanelNation leader;
        std::vector<SPanelNation> members;
        int32_t nDuration = 12;
        SPanelNation requested;
    };
    static constexpr int32_t FIRST_FLAG_SPRITE = 23;
    static constexpr int32_t LEADER_FLAG_SPRITE = 524;
    static constexpr int32_t FIRST_MEMBER_FLAG_SPRITE = 525;
    static constexpr int32_t REQUESTED_FLAG_SPRITE = 529;
    static constexpr int32_t MAX_PANEL_MEMBERS = 3;
    static constexpr int32_t LEADER_NAME_TEXT = 57;
    static constexpr int32_t LEADER_RULER_TEXT = 58;
    static constexpr int32_t FIRST_MEMBER_TEXT = 59;
    static constexpr int32_t REQUESTED_NAME_TEXT = 62;
    static constexpr int32_t REQUESTED_RULER_TEXT = 63;
    static constexpr int32_t DURATION_TEXT = 64;
    static constexpr int32_t FRAME_SPRITE_ID = 531;
    static constexpr int32_t INFO_PANEL_SPRITE_ID = 532;
    static constexpr int32_t TITLE_TEXT_ID = 1;

    // The message by its tag, the options by their text indices (null: none); (-1, -1) points take
    // their defaults. Builds at once.
    CDDDlgMessageWithOptions(const CPoint2i& position, const char* pMessageTag, const CIntList* pOptionTexts,
                             const char* pBackground, const CPoint2i& ptOptions, int32_t nRowGap,
                             const CIntList* pDisabled, int32_t nOptionsPerColumn, const CPoint2i& ptOkButton,
                             const CPoint2i& ptCancelButton, bool bWithOk, bool bWithCancel, int32_t nColumnStep,
                             const CPoint2i& ptMessage, int32_t nOptionFlags, int32_t nLabelFlags);

    // The same with the captions as text blocks (copied; the caller keeps its list).
    CDDDlgMessageWithOptions(const CPoint2i& position, const char* pMessageTag, const CTextBlockList* pCaptions,
                             const char* pBackground, const CPoint2i& ptOptions, int32_t nRowGap,
                             const CIntList* pDisabled, int32_t nOptionsPerColumn, const CPoint2i& ptOkButton,
                             const CPoint2i& ptCancelButton, bool bWithOk, bool bWithCancel, int32_t nColumnStep,
                             const CPoint2i& ptMessage, int32_t nOptionFlags, int32_t nLabelFlags);
    // One option per nation, with its flag: the captions by text index (pCaptions) or, where a
    // nation has none, as text blocks (pCaptionBlocks, taken after the indices run out). The kind
    // frames the options and titles them; nOptionsPerPage (-1: all) hides the options past the
    // first page, which the holder pages himself.
    static CDDDlgMessageWithOptions* CDDDlgMessageWithOptionsFromTextBlocks(
        const CPoint2i& position, const char* pMessageTag, const CTextBlockList* pCaptions, const char* pBackground,
        const CPoint2i& ptOptions, int32_t nRowGap, const CIntList* pDisabled, int32_t nOptionsPerColumn,
        const CPoint2i& ptOkButton, const CPoint2i& ptCancelButton, bool bWithOk, bool bWithCancel, int32_t nColumnStep,
        const CPoint2i& ptMessage, int32_t nOptionFlags, int32_t nLabelFlags);
    CDDDlgMessageWithOptions(const std::vector<SNationOption>& nations, const CPoint2i& position,
                             const char* pMessageTag, const CIntList* pCaptions, const CTextBlockList* pCaptionBlocks,
                             const char* pBackground, const CPoint2i& ptOptions, int32_t nRowGap,
                             const CIntList* pDisabled, int32_t nOptionsPerColumn, const CPoint2i& ptOkButton,
                             const CPoint2i& ptCancelButton, bool bWithOk, bool bWithCancel, int32_t nColumnStep,
                             const CPoint2i& ptMessage, int32_t nKind, int32_t nOptionsPerPage, int32_t nOptionFlags,
                             int32_t nLabelFlags);
    static CDDDlgMessageWithOptions* CDDDlgMessageWithOptionsForNations(
        const std::vector<SNationOption>& nations, const CPoint2i& position, const char* pMessageTag,
        const CIntList* pCaptions, const CTextBlockList* pCaptionBlocks, const char* pBackground,
        const CPoint2i& ptOptions, int32_t nRowGap, const CIntList* pDisabled, int32_t nOptionsPerColumn,
        const CPoint2i& ptOkButton, const CPoint2i& ptCancelButton, bool bWithOk, bool bWithCancel, int32_t nColumnStep,
        const CPoint2i& ptMessage, int32_t nKind, int32_t nOptionsPerPage, int32_t nOptionFlags, int32_t nLabelFlags);

    HRESULT Init() override { return 0; }
    // The joint-attack layout's information panel (DDDlgMessageWithOptionsPanel.cpp); the labels
    // always, the nations when the panel names them.
    void AddJointAttackPanel(const SJointAttackPanel& panel);
    // Presses and releases on the options select one; a release over OK accepts, over Cancel
    // declines.
    LRESULT SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam, bool& bPassOn) override;

    // The answers: the chosen option's number (from 1) after OK, -1 after Cancel.
    int32_t m_nChosenOption = -1;
    BYTE m_bAccepted = 0;
    int32_t m_nChosenValue = -1;
    int32_t m_nPressedOption = -1;
    int32_t m_nSelectedOption = -1;
    int32_t m_nOptionCount = 0;
    int32_t m_nKind = KIND_PLAIN;
    int32_t m_nOptionsPerPage = -1;
    int32_t m_nCurrentPage = 1;
    int32_t m_nPageCount = -1;
    CIntList m_lstDisabledOptions;
    CIntList m_lstOptionValues;
    CPoint2i m_ptPos;

private:
    // The captions in option order: text templates (null: an empty caption).
    using Captions = std::vector<const CTextBlock*>;
    static Captions CaptionsOf(const CIntList* pTexts, const CTextBlockList* pBlocks);
    void Build(const Captions& captions, const char* pMessageTag, const char* pBackground, CPoint2i ptOptions,
               int32_t nRowGap, int32_t nOptionsPerColumn, CPoint2i ptOkButton, CPoint2i ptCancelButton, bool bWithOk,
               bool bWithCancel, int32_t nColumnStep, CPoint2i ptMessage, int32_t nOptionFlags, int32_t nLabelFlags);
    CDDCmdBtn* MakeAnswerButton(int32_t nID, int32_t nFileId, const CPoint2i& point, const char* pTag);
    void AddOption(const CTextBlock* pCaption, const CPoint2i& point);
    void AddFrame();
    void AddNationFlag(const SNationOption& nation, const CPoint2i& point);

    void AddPanelLabels();
    // A nation's flag at the point.
    bool AddPanelFlag(const SPanelNation& nation, int32_t nSpriteID, const CPoint2i& point, int32_t nDepth);
    // The nation's flag stands among the options or on the panel already.
    bool IsNationShown(int32_t nNationID) const;
    void AddPanelText(int32_t nID, const std::u16string& text, const CPoint2i& point);

    std::vector<SNationOption> m_Nations;
    CDDCmdBtn* GetOption(int32_t nNumber) const;
    void PressAt(const CPoint2i& point);
    void ReleaseAt(const CPoint2i& point);
};
