// The import of a Quorv text model (a ".DER" room file and a ".DFA" construction file in the
// subfolder "velmar" beside the model) into a SAP 2009/2012 dwelling. The input is split at
// its first line that reads "#DFA" into the two files, which are imported through the same
// entry as the import commands over a dwelling that already holds one element. A refused model
// must leave the dwelling exactly as it was; an imported one must give openings of the opening
// kinds only, each on an element, and storeys that count up from one.

#include "fuzz/support/FuzzSupport.h"
#include "fuzz/support/QuorvImportChecks.h"
#include "sap2012/Sap2012Globals.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzStart();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = FuzzBytes(data, size).toByteArray();
    const qsizetype split = bytes.indexOf("\n#DFA\n");
    const QByteArray der = split < 0 ? bytes : bytes.left(split + 1);
    const QByteArray dfa = split < 0 ? QByteArray() : bytes.mid(split + 6);
    const QString model = FuzzInputFile({}, QStringLiteral("model.MIT"));
    QDir(QFileInfo(model).absolutePath()).mkpath(QStringLiteral("velmar"));
    FuzzInputFile(der, QStringLiteral("velmar/model.DER"));
    FuzzInputFile(dfa, QStringLiteral("velmar/model.DFA"));
    gSap2012.GlobalQuorvConsolidation = static_cast<int>(size % 3);
    ImportAndCheckQuorvModel(model, QStringLiteral("House A"));
    return 0;
}
