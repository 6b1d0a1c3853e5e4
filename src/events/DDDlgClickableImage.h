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

protected:
    // The stamp at (30, 25) from the image set of the id.
    void AddStamp(int32_t nImageSetID);
    void BuildLayout6(const std::vector<std::string>& tags, const CPoint2i& textAt);
    void BuildLayout11(const std::vector<int32_t>& listTexts, const CPoint2i& listAt, int32_t nTextIndex,
                       const CPoint2i& portraitAt, const CPoint2i& pictureAt, const CPoint2i& textAt,
                       bool bMediumPortrait);
    // Text blocks by index from id 0 down a column, each the height of its wrapped text and the gap
    // below the one before; -1 entries make none.
    void AddTextColumn(const std::vector<int32_t>& texts, const CPoint2i& startAt, int32_t nGap);

private:
    bool IsInside(const CPoint2i& point) const;
};
