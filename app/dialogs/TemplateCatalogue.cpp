// Reading the template catalogue: the lines and categories of the template projects.

#include "app/dialogs/TemplateCatalogue.h"

#include "core/seams/UserInteraction.h"
#include "core/text/StringList.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "uvalue/model/TConstruction.h"

#include <QCoreApplication>
#include <QDir>
#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcTemplates, "calvix.templates")

// While a template file is read, the reader's messages go to the log: a broken template is not
// worth a box at every start.
class LoggedMessages final : public UserInteraction {
public:
    // The handler in force is remembered before the body installs this one; the other way round
    // the object would save itself and the destructor could not put the old one back.
    explicit LoggedMessages(const QString& File)
        : m_file(File), m_previous(&CurrentUserInteraction()) {
        SetUserInteraction(this);
    }
    ~LoggedMessages() override { SetUserInteraction(m_previous); }
    // A copy would put the old handler back a second time, at the end of its own life.
    LoggedMessages(const LoggedMessages&) = delete;
    LoggedMessages& operator=(const LoggedMessages&) = delete;

    // The request's own default is the answer, so reading goes on without waiting for anyone.
    MessageResult showMessage(const MessageRequest& request) override {
        qCInfo(lcTemplates).noquote() << "template" << m_file << ":" << request.text;
        return request.defaultResult;
    }
    // False is returned and the text argument stays as the reader passed it.
    bool promptText(const QString&, const QString& prompt, QString&) override {
        qCInfo(lcTemplates).noquote() << "template" << m_file << "asked:" << prompt;
        return false;
    }
    std::unique_ptr<ProgressWindow> openProgress(const QString& caption) override {
        return m_previous->openProgress(caption);
    }

private:
    QString m_file;
    UserInteraction* m_previous;
};

// Just one "$" goes: "$$A" becomes "$A".
QString WithoutDollar(const QString& Text) {
    return Text.startsWith(u'$') ? Text.mid(1) : Text;
}

} // namespace

QStringList TemplateLinesOfProject(const TUvalueAndSAPProject& Project, const QString& File) {
    QStringList lines;
    const QString& description = Project.ProjectDescription;
    const auto& constructions = Project.UvalueObjectsList;
    for (int i = 0; i < constructions.count(); ++i) {
        const TConstruction* construction = constructions.object(i);
        // All values go into one arg call, so a "%1" inside a name is not filled in again.
        // Description "Walls", construction "Cavity" at index 0 give "|type|Walls -
        // Cavity|file|0|Walls|1".
        lines << QStringLiteral("|%1|%2 - %3|%4|%5|%6|1")
                     .arg(UElementTypeName(construction->ConstructionElement), description,
                          construction->ConstructionName, File, QString::number(i), description);
    }
    // A project without a building list still gives its construction lines.
    if (!Project.Buildings)
        return lines;
    // The index counts passed-over buildings too: a dwelling behind one such building gets 1, its
    // place in the list, not 0.
    for (int i = 0; i < Project.Buildings->count(); ++i) {
        const TBuilding* building = Project.Buildings->object(i);
        if (building->BuildingType == BuildingTypes::id_SAP_V98_Dwellingz ||
            building->BuildingType == BuildingTypes::id_SAP_V99_Dwelling)
            lines << QStringLiteral("||%1|%2|%3|%4|2")
                         .arg(building->BuildingDescription, File, QString::number(i), description);
    }
    return lines;
}

// Fields count from 1 and sections from 0, so field 3 is section 2. Without the guard field 0
// would ask for section -1, which Qt counts from the end, and return the last field.
QString TemplateLineField(const QString& Line, int Field) {
    return Field >= 1 ? Line.section(u'|', Field - 1, Field - 1) : QString();
}

TemplateCatalogue ReadTemplateCatalogue(const QString& Folder) {
    StringList<> lines(true);
    StringList<> categories(true);
    // An empty path makes QDir mean the current folder, so the listing below is skipped for it.
    QDir folder(Folder);
    const QFileInfoList files =
        Folder.isEmpty()
            ? QFileInfoList()
            : folder.entryInfoList({QStringLiteral("*.CXT")},
                                   QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo& info : files) {
        const QString file = info.absoluteFilePath();
        TUvalueAndSAPProject project{TUvalueAndSAPProject::ForReading{}};
        int result = 0;
        {
            // The inner block ends the logging before the events below are handled, so a message
            // raised by one of them reaches the usual handler.
            LoggedMessages logged(file);
            result = project.loadProjectFile(file, false, QString(), false);
        }
        if (result == 0) {
            // The category is added even when the project gives no lines.
            categories.add(project.ProjectDescription);
            for (const QString& line : TemplateLinesOfProject(project, file))
                lines.add(line);
        } else {
            qCInfo(lcTemplates).noquote()
                << QStringLiteral("template %1 skipped: it could not be read (%2)")
                       .arg(file)
                       .arg(result);
        }
        if (QCoreApplication::instance() != nullptr)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    return {lines.keys(), categories.keys()};
}

// Unlike the sort order, the comparison minds letter case and a leading "$": lines of "$Walls" are
// not found under "Walls".
QStringList TemplatesOfCategory(const QStringList& Lines, const QString& Category) {
    QStringList found;
    for (const QString& line : Lines)
        if (TemplateLineField(line, 6) == Category)
            found.append(line);
    return found;
}

QString ShownCategoryText(const QString& Entry) {
    return WithoutDollar(Entry);
}

// A construction's field 3 starts with the project description, so its "$" goes here too: "$Walls
// - Cavity" is shown as "Walls - Cavity".
QString ShownTemplateText(const QString& Line) {
    return WithoutDollar(TemplateLineField(Line, 3));
}
