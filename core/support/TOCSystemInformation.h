#pragma once

#include "core/TSingleton.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class TBaseVersionInfo;

// One support fact: its name, its value and the error met reading it (empty
// when it was read without one).
class TOCSystemInf {
public:
    TOCSystemInf(QString aItem, QString aValue, QString aError = {})
        : FItem(std::move(aItem)), FValue(std::move(aValue)), FError(std::move(aError)) {}

    QString FItem;
    QString FValue;
    QString FError;
};

// The facts about the program and the machine that a user sends to support,
// collected once on the first acquire (from CurrentSystemFactSources()) and
// kept until the last reference goes. The main window holds one reference
// for its life, so the facts are those of the program's start.
class TOCSystemInformation final : public TSingleton {
public:
    using ItemList = std::vector<std::unique_ptr<TOCSystemInf>>;

    // Appends a fact; with ReplaceIfExists every fact of the same name goes
    // first.
    void AddItem(std::unique_ptr<TOCSystemInf> aOCSystemInf, bool ReplaceIfExists = false);
    const ItemList& Items() const { return FItems; }

    const QDateTime& ApplicationStartDateTime() const { return FApplicationStartDateTime; }
    void SetApplicationStartDateTime(const QDateTime& start) { FApplicationStartDateTime = start; }
    // The time from ApplicationStartDateTime to now (the clock seam): "%d
    // Minutes", "%d Hours, %d Minutes" or "%d days, %d Hours, %d Minutes";
    // empty without a start time.
    QString UpTime() const;

    const TBaseVersionInfo& VersionInfo() const { return *FOCAppVerInfo; }

protected:
    void InitSingleton() override;
    void DoneSingleton() override;

private:
    friend class TSingleton;
    TOCSystemInformation();
    ~TOCSystemInformation() override;

    void CollectFacts();

    QDateTime FApplicationStartDateTime;
    ItemList FItems;
    std::unique_ptr<TBaseVersionInfo> FOCAppVerInfo;
};

// The facts as saved: one line per fact, "item -- value", or "item -- value
// (error)" for a fact with an error.
QStringList SystemInformationLines(const TOCSystemInformation::ItemList& items);

// Saves SystemInformationLines to fileName (CRLF line ends, replacing any
// file there, atomically). A failure is shown through the message seam with
// the file name and the system's text; false then.
bool SaveSystemInformation(const QString& fileName, const TOCSystemInformation::ItemList& items);
