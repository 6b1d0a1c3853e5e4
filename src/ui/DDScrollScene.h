// The scrolling scene as the renderer reads it: a field larger than the screen, seen through a
// view with zoom, and faded below the overlay layer.
#pragma once

#include "ui/Scene.h"

// The field larger than the screen, seen through a view with zoom, and faded below the overlay.
class CDDScrollScene : public CDDScene
{
public:
    CDDScrollScene() { m_nSceneType = SCENE_TYPE_SCROLL; }

    DWORD m_nFadeColour = 0;
    float m_fFade = 0.0f;
    CRect2i m_rcView;
    double m_dZoom = 1.0;
};
