#pragma once

#include <QString>

class TLayer;

// The U-value texts and corrections of one construction, collected by the
// construction's result text for display.
class TUValueDetails {
public:
    // Both texts empty, every value 0.
    void Clear() { *this = TUValueDetails{}; }
    void SetCombinedUvalueStr(const QString& Value) { CombinedUvalueStr = Value; }
    void SetUValue(const QString& Value) { UValue = Value; }

    QString CombinedUvalueStr; // the combined-method U-value as displayed
    QString UValue;            // the U-value as displayed
    // Lower and upper limit of the combined method (m²K/W).
    double LowerLimit = 0;
    double UpperLimit = 0;
    // Corrections (W/m²K): mechanical fasteners, air gaps, compressed
    // insulation, rainwater on inverted roofs, and the two rail and bracket
    // systems of rain-screen cladding.
    double dUf = 0;
    double dUg = 0;
    double dUp = 0;
    double dUr = 0;
    double dUrc1 = 0;
    double dUrc2 = 0;
};

// Fraction of the layer's area taken by its (first) bridge: the user-defined
// proportion where one is given (0 for an unbridged layer), else from the
// bridging geometry.
double BridgedFraction(const TLayer& Layer);
// Fraction taken by the second bridge of a linearly bridged layer, else 0.
double SecondBridgeFraction(const TLayer& Layer);
// The text printed beside a layer in the U-value reports: its bridging
// ("11.111% Timber (89.0mm)", with the second bridge where there is one)
// and, for insulation and layers with an air-gap correction, a further line
// with the air-gap level and ΔU″ ("L:1 0.010W/m²K").
QString LayerBridgingText(const TLayer& Layer);
