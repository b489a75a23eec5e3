#pragma once

#include <QString>

#include <cmath>
#include <vector>

class TDwelling;
class TSAP_V98_Dwelling;

// An input of a SAP 9.70, SAP 2005 or SAP 2009/2012 dwelling that no real dwelling has: a total
// floor area or volume of zero or less, a negative storey floor area, a storey with a floor area
// but no room height, a negative element or opening area, a count outside its range (sheltered
// sides 0 to 4, no negative chimneys, flues, fans or flueless gas fires, at least one storey);
// a dwelling without a main heating group is recorded by the worksheets themselves. The
// worksheet still runs, but its figures are no rating, so each is a run
// problem; the SAP 2009/2012 input checks list those they have no line of their own for in the
// section given.
struct ImpossibleInput {
    // The section of the SAP 2009/2012 input checks, 0 when a check of its own has the same text.
    int Section;
    QString What;
};

// The impossible inputs of the dwelling, as its last dimensions step left its floor area and
// volume. A SAP 9.70 dwelling has four storeys, its counts in VentValues and no opening areas
// of its own.
std::vector<ImpossibleInput> ImpossibleInputsOf(const TSAP_V98_Dwelling& d);
std::vector<ImpossibleInput> ImpossibleInputsOf(const TDwelling& d);

// The text of a dwelling without a main heating group.
QString NoMainHeatingGroupText();

// The greatest number of sheltered sides a dwelling has (box (19)).
inline constexpr double kMostShelteredSides = 4;

// The results of a run checked to be finite numbers: each that is not becomes 0, and the first
// is named in the run problem.
class NonFiniteResults {
public:
    // Makes Value 0 when it is not finite, keeping Name() when it is the first.
    template <class NameOf> void check(double& Value, const NameOf& Name) {
        if (std::isfinite(Value))
            return;
        Value = 0;
        if (m_first.isEmpty())
            m_first = Name();
    }
    // check() of boxes First to Last of an array indexed by box number, named "box (n)".
    template <class Boxes> void checkBoxes(Boxes& Box, int First, int Last) {
        for (int box = First; box <= Last; ++box)
            check(Box[box], [box] { return QStringLiteral("box (%1)").arg(box); });
    }
    bool any() const { return !m_first.isEmpty(); }
    // "The calculation gave no number for " and the first one's name.
    QString problemText() const;

private:
    QString m_first;
};
