#pragma once

#include "core/text/StringList.h"
#include "uvalue/model/TLayer.h"

#include <QString>

// A named list of alternative layers (the options of a variable or option
// layer). The unused values are carried through the project file.
class TListOfLayers {
public:
    TListOfLayers(const QString& NewListDescription, const QString& NewAdditionalHelp)
        : ListDescription(NewListDescription), AdditionalHelp(NewAdditionalHelp) {}
    TListOfLayers(const TListOfLayers&) = delete;
    TListOfLayers& operator=(const TListOfLayers&) = delete;

    QString ListDescription;
    QString AdditionalHelp;
    QString NoUsedText1, NoUsedText2, NoUsedText3, NoUsedText4, NoUsedText5;
    double NoUsedReal1 = 0, NoUsedReal2 = 0, NoUsedReal3 = 0, NoUsedReal4 = 0, NoUsedReal5 = 0;
    int NoUsedInt1 = 0, NoUsedInt2 = 0, NoUsedInt3 = 0, NoUsedInt4 = 0, NoUsedInt5 = 0;
    bool NoUsedBoolTrue1 = true, NoUsedBoolTrue2 = true, NoUsedBoolTrue3 = true,
         NoUsedBoolTrue4 = true, NoUsedBoolTrue5 = true;
    bool NoUsedBoolFalse1 = false, NoUsedBoolFalse2 = false, NoUsedBoolFalse3 = false,
         NoUsedBoolFalse4 = false, NoUsedBoolFalse5 = false;
    // Sorted, duplicate keys refused, owns its layers.
    StringList<TLayer> LayersInThisList{true, StringListDuplicates::Error};
};

// The last of the lists whose name equals Name exactly (letter case counts); none when none.
inline TListOfLayers* FindLayerList(const StringList<TListOfLayers>& Lists, const QString& Name) {
    TListOfLayers* found = nullptr;
    for (int i = 0; i < Lists.count(); ++i)
        if (Lists.key(i) == Name)
            found = Lists.object(i);
    return found;
}
