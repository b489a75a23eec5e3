/*
 * Gathers facts about the program and the machine into an ordered list of name, value and error,
 * and turns that list into text for support. Initialising the singleton runs CollectFacts(), which
 * asks the current sources once; later AddItem() calls extend or replace entries.
 * SystemInformationLines() and SaveSystemInformation() work on any such list, and the order of the
 * list is the order of the saved lines. Sources must therefore be installed before the first
 * acquire to have an effect.
 */
#include "core/support/TOCSystemInformation.h"

#include "core/files/TextFileWriter.h"
#include "core/seams/Clock.h"
#include "core/seams/UserInteraction.h"
#include "core/support/SystemFactSources.h"
#include "core/support/VersionInfo.h"
#include "core/text/NumberFormat.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

// The problem text the Windows sockets layer gave for each failure of the
// host-name query.
QString HostLookupProblem(HostLookup::Status state) {
    switch (state) {
    case HostLookup::Status::StartUpFailed:
        return QStringLiteral("Winsock is not responding.\"");
    case HostLookup::Status::InProgress:
        return QStringLiteral("WSAEInProgress");
    case HostLookup::Status::NetDown:
        return QStringLiteral("WSAENetDown");
    case HostLookup::Status::NotInitialised:
        return QStringLiteral("WSANotInitialised");
    // Both give an empty text, so CollectFacts() looks at the state again to tell them apart.
    case HostLookup::Status::Ok:
    case HostLookup::Status::OtherError:
        break;
    }
    return {};
}

// The integer division drops the remainder before formatting: 1048575 bytes give "1,023 k", not
// "1,024 k".
QString Kilobytes(qint64 bytes) {
    return FormatThousands(static_cast<double>(bytes / 1024)) + QStringLiteral(" k");
}

// Rounds down to whole units as Kilobytes() does: 2147483647 bytes give "2,047 MB".
QString Megabytes(qint64 bytes) {
    return FormatThousands(static_cast<double>(bytes / (1024 * 1024))) + QStringLiteral(" MB");
}

} // namespace

// Defined here because the header only forward-declares TBaseVersionInfo, and the unique_ptr
// member needs the complete type to delete it.
TOCSystemInformation::TOCSystemInformation() = default;
TOCSystemInformation::~TOCSystemInformation() = default;

void TOCSystemInformation::InitSingleton() {
    TSingleton::InitSingleton();
    CollectFacts();
}

// VersionInfo() dereferences the pointer reset here, so it may only be called between
// InitSingleton() and this.
void TOCSystemInformation::DoneSingleton() {
    FItems.clear();
    FOCAppVerInfo.reset();
    TSingleton::DoneSingleton();
}

void TOCSystemInformation::CollectFacts() {
    const SystemFactSources& sources = CurrentSystemFactSources();
    // Qt warns when asked for the path without an application object, so the path stays empty
    // then.
    const QString exeFile =
        QCoreApplication::instance() ? QCoreApplication::applicationFilePath() : QString();
    // Built before the list, since the first two items read their text from it.
    FOCAppVerInfo = std::make_unique<TBaseVersionInfo>(exeFile, sources.ProgramVersion());
    FItems.clear();

    const auto add = [this](const char* item, const QString& value, const QString& error = {}) {
        FItems.push_back(std::make_unique<TOCSystemInf>(QString::fromLatin1(item), value, error));
    };
    add("Product", FOCAppVerInfo->StringValue(TBaseVersionInfo::ProductName));
    add("Version", FOCAppVerInfo->StringValue(TBaseVersionInfo::FileVersion));
    add("Logged on user", sources.LoggedOnUser());

    const HostLookup host = sources.LocalHost();
    const QString problem = HostLookupProblem(host.State);
    // A failure with a text takes one item in place of the usual two. OtherError has no text, so
    // it keeps both the name and the address items, with empty values.
    if (!problem.isEmpty()) {
        add("IP Adress", problem, QStringLiteral("Error getting IP Adress"));
    } else {
        const bool ok = host.State == HostLookup::Status::Ok;
        add("Host Name", ok ? host.HostName.left(100) : QString());
        add("IP Address", ok ? host.FirstAddress : QString());
    }

    // The word "Error" goes in as the value and the item's error stays empty, so the saved line
    // has no bracketed part.
    add("Domain/Workgroup", sources.Domain().value_or(QStringLiteral("Error")));
    add("Operating System", sources.OperatingSystem());
    add("Regional Setting", sources.CountryName());
    const MemoryStatus memory = sources.Memory();
    add("Total memory", Kilobytes(memory.TotalBytes));
    add("Free memory", Kilobytes(memory.AvailableBytes));
    const QSize screen = sources.PrimaryScreen();
    add("Screen Resolution", QStringLiteral("%1 x %2").arg(screen.width()).arg(screen.height()));
    const SystemFacts::DiskSpace disk = sources.UserDataDisk().value_or(SystemFacts::DiskSpace{});
    add("Disk Size (C:/)", Megabytes(disk.TotalBytes));
    add("Free Disk Space (C:/)", Megabytes(disk.FreeBytes));
    add("Working Directory", sources.WorkingFolder());
    add("Launch Directory", sources.LaunchFolder());
}

void TOCSystemInformation::AddItem(std::unique_ptr<TOCSystemInf> aOCSystemInf,
                                   bool ReplaceIfExists) {
    if (ReplaceIfExists) {
        // This reference stays valid through the erase because the new item is still owned by the
        // parameter. The item must not be null.
        const QString& name = aOCSystemInf->FItem;
        std::erase_if(FItems, [&](const auto& item) { return item->FItem == name; });
    }
    // The replacement goes to the end of the list, not to the place of the item it replaces.
    FItems.push_back(std::move(aOCSystemInf));
}

QString TOCSystemInformation::UpTime() const {
    if (!FApplicationStartDateTime.isValid())
        return {};
    // Whole minutes are split downwards. For 93784 seconds: 1563 minutes, 26 hours, 1 day, then 26
    // - 24 = 2 hours and 1563 - 1560 = 3 minutes, giving "1 days, 2 Hours, 3 Minutes".
    const qint64 minutesTotal = FApplicationStartDateTime.secsTo(Now()) / 60;
    const qint64 hoursTotal = minutesTotal / 60;
    const qint64 days = hoursTotal / 24;
    const qint64 hours = hoursTotal - 24 * days;
    const qint64 minutes = minutesTotal - 60 * hoursTotal;
    // Once there is a day, the hours are shown even when they are 0.
    if (days > 0)
        return QStringLiteral("%1 days, %2 Hours, %3 Minutes").arg(days).arg(hours).arg(minutes);
    if (hours > 0)
        return QStringLiteral("%1 Hours, %2 Minutes").arg(hours).arg(minutes);
    return QStringLiteral("%1 Minutes").arg(minutes);
}

QStringList SystemInformationLines(const TOCSystemInformation::ItemList& items) {
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(items.size()));
    for (const auto& item : items) {
        QString line = item->FItem + QStringLiteral(" -- ") + item->FValue;
        // A host look-up with the network down becomes "IP Adress -- WSAENetDown (Error getting IP
        // Adress)".
        if (!item->FError.isEmpty())
            line += QStringLiteral(" (") + item->FError + QLatin1Char(')');
        lines << line;
    }
    return lines;
}

bool SaveSystemInformation(const QString& fileName, const TOCSystemInformation::ItemList& items) {
    TextFileWriter writer(fileName);
    for (const QString& line : SystemInformationLines(items))
        writer.writeLine(line);
    // Success is judged by the commit alone; the user is told of a failure here, so callers need
    // not show it again.
    if (writer.commit())
        return true;
    ShowError(QStringLiteral("The system information could not be saved to %1: %2")
                  .arg(fileName, writer.errorString()));
    return false;
}
