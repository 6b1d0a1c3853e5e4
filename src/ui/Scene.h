// Scenes: what one screen shows, handed to the renderer as a draw list sorted by depth, with a
// background and one dialog over it. Held to what the renderer reads so far; the scene framework
// extends these with its containers, builders and hit test.
#pragma once

#include "foundation/Rect2i.h"
#include "platform/WinTypes.h"

#include "ui/RenderList.h"

class CDDBkgnd;
class CDDDialog;
class CDDSprite;

constexpr int32_t SCENE_TYPE_STATIC = 0;
constexpr int32_t SCENE_TYPE_SCROLL = 1;
constexpr int32_t SCENE_TYPE_3D = 2;
constexpr int32_t SCENE_TYPE_3D_SCROLL = 3;

class CScene
{
public:
    CScene() = default;
    CScene(const CScene&) = delete;
    CScene& operator=(const CScene&) = delete;
    virtual ~CScene();

    virtual void BuildRenderList() {}
    virtual void PrepareForRendering() { BuildRenderList(); }

    // The dialog over the scene, or the first of its sub-dialogs, that covers the screen; null.
    CDDDialog* FindCoveringDialog() const;

    int32_t m_nSceneType = SCENE_TYPE_STATIC;
    CDDSprite* m_pToolTip = nullptr;
    CDDDialog* m_pDialog = nullptr; // owned
    bool m_bPaletteTest = false;
    // Rebuilt every frame; grows as needed.
    CRenderList m_aRenderList;
};

class CDDScene : public CScene
{
public:
    CDDBkgnd* m_pBackground = nullptr;
};

class CDDStaticScene : public CDDScene
{
public:
    CDDStaticScene() { m_nSceneType = SCENE_TYPE_STATIC; }
};
