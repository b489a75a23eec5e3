// The import of a Quorv model of n rooms into a SAP 2009/2012 dwelling, text and XML forms, at n
// and 4n rooms: each room has two walls and two windows on them, so every opening looks for its
// host among all the elements. The goal: four times the rooms take at most five times as long.

#include "sap2012/TSAP_V99_Dwelling.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

void WriteFile(const QString& Path, const QByteArray& Bytes) {
    QFile file(Path);
    if (file.open(QIODevice::WriteOnly))
        file.write(Bytes);
}

// A text model of Rooms rooms of group "House A" in Folder; the path of its ".MIT" file.
QString WriteTextModel(const QTemporaryDir& Folder, int Rooms) {
    QDir(Folder.path()).mkpath(QStringLiteral("velmar"));
    QByteArray der = "VERSION,4.0\r\nORIENT,180\r\n";
    for (int r = 1; r <= Rooms; ++r) {
        const QByteArray n = QByteArray::number(r);
        der += "ROOM," + n + "\r\nH1\r\nRoom " + n +
               "\r\n50,0,20,0,0,0,6,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,UK Dwellings,0,"
               "House A\r\nH4\r\nH5\r\nH6\r\n";
        der += "W,EW1,0,15,EXPOSED,0,0,90\r\nW,EW1,0,12,EXPOSED,0,180,90\r\n";
        der += "G,WIN1,0,2,EXPOSED,0,0,90\r\nG,WIN1,0,1,EXPOSED,0,180,90\r\n";
    }
    der += "END\r\n";
    WriteFile(Folder.filePath(QStringLiteral("velmar/model.DER")), der);
    WriteFile(Folder.filePath(QStringLiteral("velmar/model.DFA")),
              "DFA,11,0\r\nC,EW1,Brick cavity wall\r\n"
              "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0.3\r\n"
              "C,WIN1,Double window\r\n0,0,0,0,0,0,0,0,0,0,0,2,0,0,9.9,1.8\r\n0,0,0,4\r\n"
              "L4\r\nL5\r\nL6\r\nARGON,0.016\r\n");
    return Folder.filePath(QStringLiteral("model.MIT"));
}

// An XML model of Rooms rooms of group "Flat 1" in Folder; its path.
QString WriteXMLModel(const QTemporaryDir& Folder, int Rooms) {
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<model>"
                     "<orient_angle>200</orient_angle><rooms>\n";
    const QByteArray surface = "<construction_id>%1</construction_id><net_area>%2</net_area>"
                               "<adjacency_condition>EXPOSED</adjacency_condition>"
                               "<azimuth>%3</azimuth><slope>90</slope>";
    const auto element = [&](const char* Tag, const char* Id, const char* Area, const char* Az) {
        return "<" + QByteArray(Tag) + ">" +
               QString::fromLatin1(surface)
                   .arg(QLatin1String(Id), QLatin1String(Area), QLatin1String(Az))
                   .toLatin1() +
               "</" + QByteArray(Tag) + ">";
    };
    for (int r = 1; r <= Rooms; ++r) {
        xml += "<room><name>Room " + QByteArray::number(r) +
               "</name><grouping_scheme_name>UK Dwellings</grouping_scheme_name>"
               "<room_group>Flat 1</room_group><room_type>6</room_type><storey>0</storey>"
               "<floor_area>20</floor_area><volume>50</volume><external>";
        xml += element("wall", "CW1", "15", "0") + element("wall", "CW1", "12", "3.14159") +
               element("window", "GL1", "2", "0") + element("window", "GL1", "1", "3.14159");
        xml += "</external></room>\n";
    }
    xml += "</rooms><constructions><opaque><CW1><description>Cavity wall</description>"
           "<u_value>0.28</u_value><thermal_mass_cm>60</thermal_mass_cm></CW1></opaque>"
           "<glazed><GL1><description>Double glazed</description><u_value>1.6</u_value>"
           "<frame_type>4</frame_type></GL1></glazed></constructions></model>\n";
    const QString path = Folder.filePath(QStringLiteral("model.kivo"));
    WriteFile(path, xml);
    return path;
}

void ImportModel(benchmark::State& state, const QString& Model, const QString& Group) {
    for (auto _ : state) {
        auto d = std::make_unique<TSAP_V99_Dwelling>(V98SAPTypes::TargetTER_V98_SAPTypes);
        if (d->loadQuorvMITorXMLFile(Model, Group, true) != 0) {
            state.SkipWithError("the model was refused");
            return;
        }
        benchmark::DoNotOptimize(d->ElementCollection->count());
    }
    state.SetComplexityN(state.range(0));
}

void BM_ImportQuorvTextModel(benchmark::State& state) {
    const QTemporaryDir folder;
    ImportModel(state, WriteTextModel(folder, static_cast<int>(state.range(0))),
                QStringLiteral("House A"));
}
BENCHMARK(BM_ImportQuorvTextModel)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

void BM_ImportQuorvXMLModel(benchmark::State& state) {
    const QTemporaryDir folder;
    ImportModel(state, WriteXMLModel(folder, static_cast<int>(state.range(0))),
                QStringLiteral("Flat 1"));
}
BENCHMARK(BM_ImportQuorvXMLModel)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace
