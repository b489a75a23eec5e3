#pragma once

#include "core/text/StringList.h"

#include <QString>

// One row of a dwelling's input-data report: up to four text columns, the first the label of a
// row or group. A row of four empty texts separates groups.
class TInputDataLine {
public:
    TInputDataLine(const QString& NewCol0Text, const QString& NewCol1Text,
                   const QString& NewCol2Text, const QString& NewCol3Text)
        : Col0Text(NewCol0Text), Col1Text(NewCol1Text), Col2Text(NewCol2Text),
          Col3Text(NewCol3Text) {}

    // True when all four texts are empty.
    bool isBlankLine() const {
        return Col0Text.isEmpty() && Col1Text.isEmpty() && Col2Text.isEmpty() && Col3Text.isEmpty();
    }

    QString Col0Text;
    QString Col1Text;
    QString Col2Text;
    QString Col3Text;
};

// The rows of an input-data report in report order, each the object of an entry with an empty
// key. Whether the list frees its rows is the caller's choice when it makes the list.
using InputDataLines = StringList<TInputDataLine>;
