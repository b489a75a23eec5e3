#include "uvalue/model/TaperCases.h"

#include <array>

namespace {

struct CaseText {
    TaperTypes Case;
    const char* Title;
};
constexpr std::array<CaseText, 4> kTitles{{
    {TaperTypes::id_RectArea, "Rectangular area"},
    {TaperTypes::id_TriangThickAtApex, "Triangular area, thickest at apex"},
    {TaperTypes::id_TriangThinAtApexz, "Triangular area, thinnest at apex"},
    {TaperTypes::id_SumpGullyFlatArea, "Flat boards"},
}};

} // namespace

QString TaperCaseTitle(TaperTypes Case) {
    for (const CaseText& text : kTitles)
        if (text.Case == Case)
            return QString::fromLatin1(text.Title);
    return {};
}

TaperCasePicture TaperCasePictureOf(TaperTypes Case) {
    // The rectangle thickens from its left edge to its right; the triangles stand on their base
    // with the apex at the top, thick at the apex or along the base; flat boards are one even
    // square.
    switch (Case) {
    case TaperTypes::id_RectArea:
        return {{{0.1, 0.2}, {0.9, 0.2}, {0.9, 0.8}, {0.1, 0.8}},
                {{0.7, 0.2}, {0.9, 0.2}, {0.9, 0.8}, {0.7, 0.8}}};
    case TaperTypes::id_TriangThickAtApex:
        return {{{0.5, 0.1}, {0.9, 0.9}, {0.1, 0.9}}, {{0.5, 0.1}, {0.6, 0.3}, {0.4, 0.3}}};
    case TaperTypes::id_TriangThinAtApexz:
        return {{{0.5, 0.1}, {0.9, 0.9}, {0.1, 0.9}},
                {{0.2, 0.7}, {0.8, 0.7}, {0.9, 0.9}, {0.1, 0.9}}};
    case TaperTypes::id_SumpGullyFlatArea:
        return {{{0.2, 0.2}, {0.8, 0.2}, {0.8, 0.8}, {0.2, 0.8}},
                {{0.2, 0.2}, {0.8, 0.2}, {0.8, 0.8}, {0.2, 0.8}}};
    }
    return {};
}
