#pragma once

#include "core/print/PrintDevice.h"
#include "core/text/StringList.h"

#include <QString>

// One row of a dwelling's regulation compliance checklist: six text columns (the label or
// heading, the item, a value or remark, two values and the result "OK" or "Fail"), each with its
// own font style.
class TCheckListLine {
public:
    TCheckListLine(const QString& NewCol0Text, const QString& NewCol1Text,
                   const QString& NewCol2Text, const QString& NewCol3Text,
                   const QString& NewCol4Text, const QString& NewCol5Text, FontStyles NewCol0Style,
                   FontStyles NewCol1Style, FontStyles NewCol2Style, FontStyles NewCol3Style,
                   FontStyles NewCol4Style, FontStyles NewCol5Style)
        : Col0Text(NewCol0Text), Col1Text(NewCol1Text), Col2Text(NewCol2Text),
          Col3Text(NewCol3Text), Col4Text(NewCol4Text), Col5Text(NewCol5Text),
          Col0Style(NewCol0Style), Col1Style(NewCol1Style), Col2Style(NewCol2Style),
          Col3Style(NewCol3Style), Col4Style(NewCol4Style), Col5Style(NewCol5Style) {}

    QString Col0Text;
    QString Col1Text;
    QString Col2Text;
    QString Col3Text;
    QString Col4Text;
    QString Col5Text;
    FontStyles Col0Style;
    FontStyles Col1Style;
    FontStyles Col2Style;
    FontStyles Col3Style;
    FontStyles Col4Style;
    FontStyles Col5Style;
};

// The rows of checklist sections in report order, each the object of an entry whose key is its
// section key in decimal. Whether the list frees its rows is the caller's choice when it makes
// the list.
using CheckListLines = StringList<TCheckListLine>;
