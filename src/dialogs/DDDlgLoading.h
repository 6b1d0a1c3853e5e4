// The screen shown while the 3-D battle builds a battle: full-screen, a background picture (one of
// seven drawn at random in the Cirn, Bexa and Yarv editions), one line of text and a progress bar
// of 100 cells per row that the battle screen fills between its set-up steps. It takes no input
// and never asks to be closed: the battle screen closes it.
#pragma once

#include "ui/DDDialog.h"

#include <string>

constexpr int32_t LOADING_ID_PICTURE = 507;
constexpr int32_t LOADING_ID_FIRST_CELL = 6;
constexpr int32_t LOADING_CELLS_PER_ROW = 100;
constexpr int32_t LOADING_PICTURE_COUNT = 7;
constexpr int32_t LOADING_IMAGESET_PICTURE = 20;
constexpr int32_t LOADING_IMAGESET_CELL = 1;
constexpr int32_t LOADING_TEXT_DEPTH = 32767;

class CDDDlgLoading : public CDDDialog
{
public:
    // The first position and the last two values are not used; the dialog always covers the
    // screen from (0, 0).
    CDDDlgLoading(const CPoint2i& position, int32_t nRows, const WCHAR* pText, const CPoint2i& ptText, int32_t nUnused1,
                  int32_t nUnused2);
    ~CDDDlgLoading() override;

    HRESULT Init() override { return 0; }
    LRESULT SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam, bool& bPassOn) override;

    // Shows the first percent cells of a row (a percentage above 100 shows 99); cells once shown
    // stay shown. A row outside the dialog's rows shows nothing.
    void ShowProgress(int32_t nRow, int32_t nPercent);
    // "images\load\load_BkgndNN.bmp" under the edition folder, NN drawn from 1 to 7 on the
    // default random stream.
    static std::string GetRandomBackgroundPath();

    CPoint2i m_ptPictureOrigin;
    int32_t m_nRows = 0;

private:
    void Build(int32_t nRows, const WCHAR* pText, CPoint2i ptText);
};
