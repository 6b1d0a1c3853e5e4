// The inverse of a 4 x 4 matrix, the one elimination behind both the 3-D device's utility inverse
// (floats, row vectors) and the view maths of the 3-D pass (doubles, stored by column). It works in
// double on the rows as the caller hands them, so each caller keeps its own layout and rounding.
#pragma once

#include <cmath>
#include <utility>

// Gauss-Jordan elimination with partial pivoting on [m | identity]. False, and out and the
// determinant left alone, for a singular matrix. The determinant (when asked for) is the product
// of the pivots, its sign turned by every row swap.
inline bool PLAT_InvertMatrix4(const double m[4][4], double out[4][4], double* pDeterminant)
{
    double a[4][8];
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
        {
            a[r][c] = m[r][c];
            a[r][c + 4] = r == c ? 1.0 : 0.0;
        }
    double dDeterminant = 1.0;
    for (int c = 0; c < 4; ++c)
    {
        int nPivot = c;
        for (int r = c + 1; r < 4; ++r)
            if (std::fabs(a[r][c]) > std::fabs(a[nPivot][c]))
                nPivot = r;
        if (a[nPivot][c] == 0.0)
            return false;
        if (nPivot != c)
        {
            for (int k = 0; k < 8; ++k)
                std::swap(a[c][k], a[nPivot][k]);
            dDeterminant = -dDeterminant;
        }
        const double dPivot = a[c][c];
        dDeterminant *= dPivot;
        for (int k = 0; k < 8; ++k)
            a[c][k] /= dPivot;
        for (int r = 0; r < 4; ++r)
            if (r != c && a[r][c] != 0.0)
            {
                const double dFactor = a[r][c];
                for (int k = 0; k < 8; ++k)
                    a[r][k] -= dFactor * a[c][k];
            }
    }
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            out[r][c] = a[r][c + 4];
    if (pDeterminant)
        *pDeterminant = dDeterminant;
    return true;
}
