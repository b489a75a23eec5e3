#pragma once

#include <QString>

// One heat-flow path of the upper limit of the combined method: its area
// fraction, its resistance and the names of the materials it runs through.
// NumberOfPaths is 2, or 3 when the bridged layer that made it has a second
// bridge. A construction's HeatPathList owns the paths of its last
// calculation.
class THeatPathObject {
public:
    THeatPathObject(double NewFraction, double NewResistance, const QString& NewPathDescription,
                    int NewNumberOfPaths)
        : Fraction(NewFraction), Resistance(NewResistance), PathDescription(NewPathDescription),
          NumberOfPaths(NewNumberOfPaths) {}

    double Fraction = 0;
    double Resistance = 0;
    QString PathDescription;
    int NumberOfPaths = 2;
};
