#pragma once

#include "uvalue/model/LayerList.h"
#include "uvalue/model/TLayer.h"

#include <QStringList>

// Helpers of the tests of layer lists: the names of a list's layers, and the
// keys a list of so many layers has (its positions, "00000", "00001", ...).

inline QStringList LayerNames(const TLayerList& list) {
    QStringList names;
    for (int i = 0; i < list.count(); ++i)
        names << list.object(i)->LayerName;
    return names;
}

inline QStringList LayerKeys(int count) {
    QStringList keys;
    for (int i = 0; i < count; ++i)
        keys << QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0'));
    return keys;
}
