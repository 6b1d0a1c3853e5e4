// The model of the unit-model mode: a striped beast on four legs built of boxes, facing north (its
// head towards -z) and standing on y = 0, with its striped hide as texture, in the battle's terrain
// folder.
#include "BuildContext.h"
#include "Canvas.h"
#include "EditionPaths.h"
#include "PictureFile.h"

#include <array>
#include <fstream>
#include <sstream>
#include <string>

namespace
{
constexpr int HIDE_SIDE = 64;

// Boxes written as an .obj mesh; each side in both windings, so that it shows however the renderer
// culls, with the texture spread once over each side.
class CBeastMesh
{
public:
    void Box(float x0, float y0, float z0, float x1, float y1, float z1)
    {
        const float X[2] = {x0, x1}, Y[2] = {y0, y1}, Z[2] = {z0, z1};
        auto at = [&](int i, int j, int k) { return std::array<float, 3>{X[i], Y[j], Z[k]}; };
        Side({at(0, 0, 0), at(1, 0, 0), at(1, 1, 0), at(0, 1, 0)}, "0 0 -1");
        Side({at(1, 0, 1), at(0, 0, 1), at(0, 1, 1), at(1, 1, 1)}, "0 0 1");
        Side({at(0, 0, 1), at(0, 0, 0), at(0, 1, 0), at(0, 1, 1)}, "-1 0 0");
        Side({at(1, 0, 0), at(1, 0, 1), at(1, 1, 1), at(1, 1, 0)}, "1 0 0");
        Side({at(0, 1, 0), at(1, 1, 0), at(1, 1, 1), at(0, 1, 1)}, "0 1 0");
        Side({at(0, 0, 1), at(1, 0, 1), at(1, 0, 0), at(0, 0, 0)}, "0 -1 0");
    }
    bool Write(CBuildContext& context, const std::string& path) const
    {
        std::ofstream file(CBuildContext::PrepareOutput(path), std::ios::binary);
        file << "# beast\n" << m_out.str() << m_faces.str();
        if (!file)
        {
            context.Fail("cannot write " + path);
            return false;
        }
        context.CountWritten();
        return true;
    }

private:
    void Side(const std::array<std::array<float, 3>, 4>& corners, const char* normal)
    {
        static constexpr float U[4] = {0, 1, 1, 0}, V[4] = {0, 0, 1, 1};
        const int first = m_nVertices + 1;
        for (int i = 0; i < 4; ++i)
        {
            m_out << "v " << corners[i][0] << " " << corners[i][1] << " " << corners[i][2] << "\n";
            m_out << "vt " << U[i] << " " << V[i] << "\n";
            ++m_nVertices;
        }
        m_out << "vn " << normal << "\n";
        const int n = ++m_nNormals;
        auto corner = [&](int i)
        { return std::to_string(first + i) + "/" + std::to_string(first + i) + "/" + std::to_string(n); };
        for (const auto& tri : {std::array<int, 3>{0, 1, 2}, {0, 2, 3}, {0, 2, 1}, {0, 3, 2}})
            m_faces << "f " << corner(tri[0]) << " " << corner(tri[1]) << " " << corner(tri[2]) << "\n";
    }

    std::ostringstream m_out, m_faces;
    int m_nVertices = 0;
    int m_nNormals = 0;
};

CBeastMesh Beast()
{
    CBeastMesh m;
    m.Box(-5, 9, -12, 5, 17, 12);   // body
    m.Box(-4, 12, -19, 4, 20, -11); // head
    m.Box(-3, 12, -22, 3, 16, -18); // muzzle
    m.Box(-1, 14, 12, 1, 16, 24);   // tail
    for (const float x : {-5.0f, 2.0f})
        for (const float z : {-11.0f, 8.0f})
            m.Box(x, 0, z, x + 3, 10, z + 3); // legs
    return m;
}

// Orange hide with dark stripes across it.
CCanvas Hide()
{
    CCanvas c(HIDE_SIDE, HIDE_SIDE, DT_Rgb(0xE08428));
    for (int y = 0; y < HIDE_SIDE; ++y)
        for (int x = 0; x < HIDE_SIDE; ++x)
            if ((x + (y / 8) * 3) % 16 < 4)
                c.Set(x, y, DT_Rgb(0x2A1A10));
    return c;
}
} // namespace

void DT_BuildUnitModel(CBuildContext& context)
{
    const std::string mesh = DT_EditionPath("terrain\\Tiger.obj");
    if (!context.IsUpToDate({mesh}, {}) && !Beast().Write(context, mesh))
        return;
    const std::string texture = DT_EditionPath("terrain\\MeshTex_tiger.bmp");
    if (context.IsUpToDate({texture}, {}))
        return;
    DT_SavePicture(context, texture, Hide());
}
