#pragma once

#include <QFile>
#include <QString>
#include <QStringList>

// Project files written by hand, line by line as the file's layout gives them (never by the
// writer under test).
class FixtureFile {
public:
    FixtureFile& operator<<(const QString& Line) {
        lines << Line;
        return *this;
    }
    FixtureFile& operator<<(const QStringList& More) {
        lines << More;
        return *this;
    }
    FixtureFile& repeat(int Count, const QString& Line) {
        for (int i = 0; i < Count; ++i)
            lines << Line;
        return *this;
    }
    // Writes the lines, CR LF after each, as Windows-1252.
    QString save(const QString& Path) const {
        QFile file(Path);
        if (file.open(QIODevice::WriteOnly))
            file.write((lines.join("\r\n") + "\r\n").toLatin1());
        return Path;
    }

    QStringList lines;
};

// Lines 1 and 2 and the project information of a file of the version: the 21 contact texts
// from version 7 ("c1" ... "c21"), the description, the 18 client, project and representative
// texts ("t1" ... "t18"), date and reference, from version 33 the region (2) and 155 reserved
// lines.
inline QStringList FixtureHeader(int Version, const QString& Description,
                                 const QString& Signature = "CALVIXA.01") {
    QStringList lines{QStringLiteral("A.%1").arg(Version, 2, 10, QLatin1Char('0')), Signature};
    if (Version >= 7)
        for (int i = 1; i <= 21; ++i)
            lines << QStringLiteral("c%1").arg(i);
    lines << Description;
    for (int i = 1; i <= 18; ++i)
        lines << QStringLiteral("t%1").arg(i);
    lines << "1 May 2020"
          << "Ref 7";
    if (Version >= 33) {
        lines << "2";
        for (int i = 0; i < 155; ++i)
            lines << QString();
    }
    return lines;
}

// The section of a fake dwelling (FakeBuildings.h): description, floor area, country, text block.
inline QStringList FixtureDwelling(const QString& Description, const QString& Area = "75",
                                   const QStringList& Note = {}) {
    return QStringList{Description, Area, "0"} + Note + QStringList{"{End of description}"};
}

// The group record: six client and project pairs, date, reference, house type, plot,
// description, the members.
inline QStringList FixtureGroup(const QString& Description, const QStringList& Members) {
    QStringList lines;
    for (int i = 0; i < 6; ++i)
        lines << QStringLiteral("gc%1").arg(i) << QStringLiteral("gp%1").arg(i);
    lines << "2 Jun 2021"
          << "G-ref"
          << "Terrace"
          << "Plot 9" << Description << QString::number(Members.size()) << Members;
    return lines;
}

// A water calculation record with one fitting (a WC of 4.5 litres, two of them).
inline QStringList FixtureWater(const QString& Name) {
    QStringList lines{Name, "Water of " + Name};
    for (int i = 0; i < 6; ++i)
        lines << "wc"
              << "wp";
    lines << "3 Jul 2022"
          << "W-ref"
          << "tel"
          << "fax"
          << "mail"
          << "3"
          << "10"
          << "0.8"
          << "600"
          << "2"
          << "0";
    const QStringList reserved = [] {
        QStringList r;
        for (const char* filler : {"", "0", " 0.00000000000000E+0000", "TRUE", "FALSE"})
            for (int i = 0; i < 21; ++i)
                r << filler;
        return r;
    }();
    lines << reserved << "PlumbingItems.Count"
          << "1";
    lines << "1"
          << "WC"
          << "4.5"
          << "2"
          << "Maker"
          << "Model"
          << "Bathroom"
          << "R1" << reserved;
    return lines;
}

// A psi calculation record.
inline QStringList FixturePsi(const QString& Name) {
    QStringList lines{Name,  "0.3", "0.2",  "1.1",   "1000",   "400",
                      "600", Name,  "wall", "floor", "Wall U", "Floor U"};
    for (int i = 0; i < 6; ++i)
        lines << "pc"
              << "pp";
    lines << "4 Aug 2023"
          << "P-ref"
          << "tel"
          << "fax"
          << "mail";
    for (const char* filler : {"", "0", " 0.00000000000000E+0000", "TRUE", "FALSE"})
        for (int i = 0; i < 6; ++i)
            lines << filler;
    return lines;
}
