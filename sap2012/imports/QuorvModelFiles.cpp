/*
 * Finds the files of a building model from one file name, turns the model's numeric codes into SAP
 * enumerations and lists its dwelling groups. Both finders build a relative path, pass it to the
 * same case-blind walk down the folders and drop a hit that is not a file. The code maps depend on
 * their arguments alone. The group listing prefers the XML model, falls back to the room file, and
 * reads either into a local model that ends with the call.
 */
#include "sap2012/imports/QuorvModelFiles.h"

#include "sap2012/imports/QuorvModel.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <array>

namespace {

// The entry of Folder named Name, exactly or else without regard to letter case; empty when
// there is none.
QString EntryIgnoringCase(const QString& Folder, const QString& Name) {
    const QDir dir(Folder);
    // Trying the exact name first avoids listing the folder and settles which entry wins when two
    // differ only in letter case.
    if (QFileInfo::exists(dir.filePath(Name)))
        return dir.filePath(Name);
    const QStringList entries =
        dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString& entry : entries)
        if (entry.compare(Name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    return {};
}

// The model file name with its extension (after the last "." of the name) replaced.
QString NameWithExtension(const QString& ModelFileName, const QString& Extension) {
    const QFileInfo info(ModelFileName);
    const QString name = info.fileName();
    // Only the last extension goes: "house.v2.abc" with ".kivo" becomes "house.v2.kivo", and a
    // name without a dot just gains the extension.
    const qsizetype dot = name.lastIndexOf(u'.');
    return (dot < 0 ? name : name.left(dot)) + Extension;
}

} // namespace

QString FindPathIgnoringCase(const QString& Folder, const QString& RelativePath) {
    QString path = Folder.isEmpty() ? QStringLiteral(".") : Folder;
    for (const QString& part : RelativePath.split(u'/', Qt::SkipEmptyParts)) {
        path = EntryIgnoringCase(path, part);
        // Stopping here matters: QDir takes an empty path as the current directory, so the next
        // part would be looked for there.
        if (path.isEmpty())
            return {};
    }
    return path;
}

QString FindQuorvXMLModel(const QString& ModelFileName) {
    const QString folder = QFileInfo(ModelFileName).absolutePath();
    const QString name = NameWithExtension(ModelFileName, QStringLiteral(".kivo"));
    QString found = FindPathIgnoringCase(folder, name);
    if (found.isEmpty())
        found = FindPathIgnoringCase(folder, QStringLiteral("Regs/UK Dwellings/") + name);
    // The walk matches folders as well as files, so a folder bearing the model's name is turned
    // down here.
    if (!found.isEmpty() && !QFileInfo(found).isFile())
        return {};
    return found;
}

QString FindQuorvTextModelFile(const QString& ModelFileName, const QString& Extension) {
    const QString folder = QFileInfo(ModelFileName).absolutePath();
    const QString found = FindPathIgnoringCase(
        folder, QStringLiteral("velmar/") + NameWithExtension(ModelFileName, Extension));
    if (!found.isEmpty() && !QFileInfo(found).isFile())
        return {};
    return found;
}

bool IsQuorvXMLModelName(const QString& FileName) {
    return FileName.endsWith(QStringLiteral(".kivo"), Qt::CaseInsensitive);
}

Orientations AngleToOrientation(double Angle) {
    struct Sector {
        double above;
        Orientations orientation;
    };
    // The order must stay descending, because the first lower bound that the angle exceeds
    // decides. For 90, the bounds down to 112.5 fail and 67.5 holds, giving E; 22.5 itself exceeds
    // none and falls through to N.
    static constexpr std::array<Sector, 8> kSectors = {{
        {337.5, Orientations::id_N},
        {292.5, Orientations::id_NW},
        {247.5, Orientations::id_W},
        {202.5, Orientations::id_SW},
        {157.5, Orientations::id_S},
        {112.5, Orientations::id_SE},
        {67.5, Orientations::id_E},
        {22.5, Orientations::id_NE},
    }};
    for (const Sector& sector : kSectors)
        if (Angle > sector.above)
            return sector.orientation;
    return Orientations::id_N;
}

NewSAPWindowFrames QuorvFrameOfCode(int Code) {
    // Zero and negative codes count as wood too, so only codes above 5 end up undefined.
    if (Code < 2)
        return NewSAPWindowFrames::id_Wood;
    switch (Code) {
    case 2:
    case 3:
    case 5:
        return NewSAPWindowFrames::id_MetalNoBreak;
    case 4:
        return NewSAPWindowFrames::id_PVCU;
    default:
        return NewSAPWindowFrames::id_UndefinedWindowFrame;
    }
}

namespace {

using G = GlassElementTypesNew;
// Glazing codes 1 to 6: air-filled, heavier gas.
constexpr std::array<std::array<G, 2>, 6> kQuorvGlazing = {{
    {G::id_DblAir, G::id_DblArgon},
    {G::id_DblAirLowEHard, G::id_DblArgonLowEHard},
    {G::id_DblAirLowESoft, G::id_DblArgonLowESoft},
    {G::id_TrpAir, G::id_TrpArgon},
    {G::id_TrpAirLowEHard, G::id_TrpArgonLowEHard},
    {G::id_TrpAirLowESoft, G::id_TrpArgonLowESoftz},
}};

} // namespace

GlassElementTypesNew QuorvXMLGlassOfCode(int Code) {
    return QuorvTextGlassOfCode(Code, false);
}

GlassElementTypesNew QuorvTextGlassOfCode(int Code, bool HeavierGas) {
    // This check also guards the table index below. Code 5 with the heavier gas reads row 4,
    // column 1: triple argon with a hard low-E coating.
    if (Code < 1 || Code > 6)
        return G::id_zSng;
    return kQuorvGlazing[static_cast<std::size_t>(Code - 1)][HeavierGas ? 1 : 0];
}

GlassSpaces QuorvGapOfWidth(double WidthMM) {
    // The widest limit is tested first, so each later test needs only its lower bound: 13.9 fails
    // 20 and 14, passes 9 and gives 12 mm.
    if (WidthMM >= 20)
        return GlassSpaces::id_OtherGlassSpace;
    if (WidthMM >= 14)
        return GlassSpaces::id_16mm;
    if (WidthMM >= 9)
        return GlassSpaces::id_12mm;
    if (WidthMM >= 5)
        return GlassSpaces::id_6mm;
    return GlassSpaces::id_UndefinedGlasSpace;
}

QStringList ListQuorvDwellingGroups(QString& FileName) {
    QuorvModel model;
    const QString xml = FindQuorvXMLModel(FileName);
    if (!xml.isEmpty()) {
        // The caller's name is replaced before reading, so it holds the XML path even when the
        // read fails.
        FileName = xml;
        if (!model.readXML(xml))
            return {};
    } else {
        // Only the room file names the groups; the constructions are not needed for the list.
        if (!model.readRooms(FindQuorvTextModelFile(FileName, QStringLiteral(".DER"))))
            return {};
    }
    QStringList groups;
    // Groups differing only in letter case count as one, and the spelling of the first room read
    // is kept.
    for (const QuorvModelRoom& room : model.Rooms)
        if (!groups.contains(room.Group, Qt::CaseInsensitive))
            groups.append(room.Group);
    std::sort(groups.begin(), groups.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return groups;
}
