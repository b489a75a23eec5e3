#pragma once

#include "core/seams/UserInteraction.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <cstdint>

class TSAP_V98_Dwelling;
class TSAP_V99_Dwelling;

// The checks a lodgement of a SAP 2009/2012 dwelling passes before anything is written or
// charged: the dwelling, its country and SAP version, its junctions, the XML version, the
// application date, the project type, the orientations, the anomaly list, unsaved changes and
// last the charge question.

// Which of the two lodgement items asked: the visible schema 17 one, or the hidden schema 15 one.
enum class LodgementItem : std::uint8_t { Schema17, Schema15 };

// What the checks read of the program's state, read once at their entry.
struct LodgementCheckState {
    int XmlVersion = 15; // the lodgement XML version setting
    int SchemeIndex = 0; // AccreditationSchemeIndex of the assessor's scheme
    bool ProjectDirty = false;
    bool HasAnomalies = false; // the anomaly list of the last worksheet run holds a line
    QDateTime Now;

    static LodgementCheckState FromProgramState();
};

// The outcome: go on, or stop with the message to show (empty when the person declined a
// question, which needs no message) in a box of Kind.
struct LodgementCheckResult {
    bool Proceed = false;
    QString Message;
    MessageKind Kind = MessageKind::Plain;
};

// The junction codes of a worksheet junction list ("¬"-separated entries, the code the first
// "|" field of each) that contain "-": sorted, a repeated code listed each time, joined by ", ".
QString UnsuitableJunctionCodes(const QString& JunctionList);

// The orientation refusal of a dwelling whose openings all face an unknown way while the
// dwelling's own orientation is known; empty when there is none.
QString OrientationRefusal(const TSAP_V98_Dwelling& Dwelling);
// The refusal while the anomaly list of the last worksheet run holds a line.
QString AnomalyRefusal();

// Runs the checks in order on Dwelling (none: refused) and returns the first refusal. The XML
// version question and the charge question are asked through the message seam; anything but Yes
// stops without a message.
LodgementCheckResult CheckLodgementRequest(const TSAP_V99_Dwelling* Dwelling, LodgementItem Item,
                                           const LodgementCheckState& State);

// The checks of the schema 14 request of a SAP 2005 dwelling (none, or one without the 9.81
// flag: refused): its country (Scotland, Southern Ireland and Jersey refused), the two XML
// version questions, then the application date, project type, orientation, anomaly, unsaved
// changes and charge checks of a lodgement.
LodgementCheckResult CheckSchema14Request(const TSAP_V98_Dwelling* Dwelling,
                                          const LodgementCheckState& State);
