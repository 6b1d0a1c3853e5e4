// The picture dialog of the campaign's story events: a background picture, the stamp of the Cirn,
// Bexa and Dolv editions, and what each event adds (texts, flags, portraits), closed by a click or
// Esc. Its six switches say which presses close it and which messages it lets pass; openers may
// change them after it is built.
#pragma once

#include "ui/DDDialog.h"

#include <string>
#include <vector>

class CPerson;

class CDDDlgClickableImage : public CDDDialog
{
public:
    static constexpr int32_t DIALOG_TYPE = 3;
    static constexpr int32_t STAMP_ID = 6;

    // The background picture (a path used as given) at the position, with the stamp when asked.
    CDDDlgClickableImage(const char* pBackground, const CPoint2i& position, bool bStamp);
    // Texts by their keys in a column from the text point, each 10 pixels below the one before (its
    // wrapped height), with the stamp of the editions that show one; text ids 0 on in tag order.
    static CDDDlgClickableImage* ConstructLayout6(const char* pBackground, const CPoint2i& position,
                                                  const std::vector<std::string>& tags, const CPoint2i& textAt);
    // A picture with the localised text of one key at the text point, closed by a click; without
    // the key's text the picture comes alone.
    static CDDDlgClickableImage* ConstructLayout5(const CPoint2i& position, const char* pKey, const char* pBackground,
                                                  const CPoint2i& textAt, bool bFullScreen);
    // A column of texts by index at the list point (an index of -1 is passed over), a second
    // picture with the speaker's portrait beside it, and a text written on the picture (its id the
    // number of list entries). A medium portrait carries the stamp in every edition.
    static CDDDlgClickableImage* ConstructLayout11(const char* pBackground, const char* pPicture,
                                                   const CPoint2i& position, const std::vector<int32_t>& listTexts,
                                                   const CPoint2i& listAt, const CPoint2i& pictureAt,
                                                   const CPoint2i& portraitAt, const CPoint2i& textAt,
                                                   int32_t nTextIndex, CPerson* pPerson, int32_t nValue,
                                                   bool bMediumPortrait, bool bFlag);
    // The same picture named by its file id.
    static CDDDlgClickableImage* ConstructFromFileID(int32_t nFileID, const CPoint2i& position, bool bStamp);
    // A column of texts by index from the first text point down (an index of -1 is passed over).
    static CDDDlgClickableImage* ConstructLayout7(const char* pBackground, const CPoint2i& position,
                                                  const std::vector<int32_t>* pTexts, const CPoint2i& textAt);
    // The person's portrait (medium or with his status icons) and one text by index (none for -1).
    static CDDDlgClickableImage* ConstructLayout8FromFileID(int32_t nFileID, const CPoint2i& position,
                                                            const CPoint2i& portraitAt, CPerson* pPerson,
                                                            int32_t nValue, int32_t nTextIndex, const CPoint2i& textAt,
                                                            bool bMediumPortrait, bool bFlag);
    // The person's portrait and the text of one key.
    static CDDDlgClickableImage* ConstructLayout9(const char* pBackground, const CPoint2i& position,
                                                  const CPoint2i& portraitAt, CPerson* pPerson, int32_t nValue,
                                                  const char* pKey, const CPoint2i& textAt, bool bMediumPortrait,
                                                  bool bFlag);
    static CDDDlgClickableImage* ConstructLayout9FromFileID(int32_t nFileID, const CPoint2i& position,
                                                            const CPoint2i& portraitAt, CPerson* pPerson,
                                                            int32_t nValue, const char* pKey, const CPoint2i& textAt,
                                                            bool bMediumPortrait, bool bFlag);
    // A second picture with the person's portrait and the text of one key written on the picture.
    static CDDDlgClickableImage* ConstructLayout10(const char* pBackground, const char* pPicture,
                                                   const CPoint2i& position, const CPoint2i& pictureAt,
                                                   const CPoint2i& portraitAt, const CPoint2i& textAt, const char* pKey,
                                                   CPerson* pPerson, int32_t nValue, bool bMediumPortrait, bool bFlag);
    // Layout 11 with the text on the picture given by its key.
    static CDDDlgClickableImage* ConstructLayout12(const char* pBackground, const char* pPicture,
                                                   const CPoint2i& position, const std::vector<int32_t>& listTexts,
                                                   const CPoint2i& listAt, const CPoint2i& pictureAt,
                                                   const CPoint2i& portraitAt, const CPoint2i& textAt, const char* pKey,
                                                   CPerson* pPerson, int32_t nValue, bool bMediumPortrait, bool bFlag);
    HRESULT Init() override;
    LRESULT SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam, bool& bPassOn) override;

    bool m_bCloseOnClick = true;
    bool m_bCloseOnClickInside = false;
    bool m_bCloseOnRightClick = false;
    bool m_bCloseOnAnyKey = false;
    bool m_bPassMessages = false;
    bool m_bClicksOnly = false;
    CPerson* m_pPerson = nullptr;
    int32_t m_nValue = 0;
    bool m_bFlag = false;
    bool m_bStamp = false;

    // The second picture of the layouts that show one.
    CDDSprite* m_pPictureSprite = nullptr;
    std::string m_strPicturePath;

    // Where a text point of (-1, -1) puts its text.
    static const CPoint2i DEFAULT_TEXT_AT;
    // The text the warrior monks' attack adds under its message.
    static constexpr int32_t MONK_LOSSES_TEXT_ID = 1001;

protected:
    // The stamp at (30, 25) from the image set of the id.
    void AddStamp(int32_t nImageSetID);
    void BuildLayout6(const std::vector<std::string>& tags, const CPoint2i& textAt);
    void BuildLayout5(const char* pKey, const CPoint2i& textAt);
    void BuildLayout7(const std::vector<int32_t>& texts, const CPoint2i& textAt);
    void BuildLayout8(const CPoint2i& portraitAt, int32_t nTextIndex, const CPoint2i& textAt, bool bMediumPortrait);
    void BuildLayout9(const CPoint2i& portraitAt, const char* pKey, const CPoint2i& textAt, bool bMediumPortrait);
    void BuildLayout10(const char* pKey, const CPoint2i& portraitAt, const CPoint2i& pictureAt, const CPoint2i& textAt,
                       bool bMediumPortrait);
    // The list column, the stamp, the picture and the portrait layouts 11 and 12 share.
    void AddListPictureAndPortrait(const std::vector<int32_t>& listTexts, const CPoint2i& listAt,
                                   const CPoint2i& portraitAt, const CPoint2i& pictureAt, bool bMediumPortrait);
    void BuildLayout11(const std::vector<int32_t>& listTexts, const CPoint2i& listAt, int32_t nTextIndex,
                       const CPoint2i& portraitAt, const CPoint2i& pictureAt, const CPoint2i& textAt,
                       bool bMediumPortrait);
    void BuildLayout12(const std::vector<int32_t>& listTexts, const CPoint2i& listAt, const char* pKey,
                       const CPoint2i& portraitAt, const CPoint2i& pictureAt, const CPoint2i& textAt,
                       bool bMediumPortrait);
    // The stamp of the Cirn, Bexa and Dolv editions.
    void AddEditionStamp();
    // The person's medium portrait labelled with his name, or his portrait with its status icons.
    void AddLayoutPortrait(const CPoint2i& at, bool bMediumPortrait);
    CTextBlock* AddLayoutText(int32_t nID, const CTextBlock* pTemplate, const CPoint2i& at);
    // The second picture and the text sized to it (the layouts with a picture).
    void AddPicture(const CPoint2i& at, int32_t nDepth);
    // The last text, written on the second picture and wrapped to it.
    void AddPictureText(int32_t nID, const CTextBlock* pTemplate, const CPoint2i& at);
    void StoreLayoutValues(CPerson* pPerson, int32_t nValue, bool bFlag, const char* pPicture);
    // Text blocks by index from id 0 down a column, each the height of its wrapped text and the gap
    // below the one before; -1 entries make none.
    void AddTextColumn(const std::vector<int32_t>& texts, const CPoint2i& startAt, int32_t nGap);

private:
    bool IsInside(const CPoint2i& point) const;
};
