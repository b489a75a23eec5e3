#include "uvalue/products/UvalueDatabase.h"

#include "core/Common.h"
#include "core/ProgramState.h"
#include "core/files/FileCopy.h"
#include "core/files/TextFileReader.h"
#include "core/files/TextFileWriter.h"
#include "core/seams/UserInteraction.h"
#include "platform/ProgramFolders.h"
#include "uvalue/TUvalueSingle.h"
#include "uvalue/UvalueLogging.h"
#include "uvalue/products/FieldMarks.h"
#include "uvalue/products/TUvalueCategory.h"
#include "uvalue/products/TUvalueProduct.h"
#include "uvalue/products/UvalueProductLists.h"
#include "uvalue/texts/UvalueVocabulary.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <functional>

UvalueDatabaseState gUvalueDatabase;

namespace {

const ProgramState::ResetRegistrar registrar([] { gUvalueDatabase.resetToDefaults(); });

constexpr int kBackupAttempts = 3;

QString InDatabaseFolder(const QString& fileName) {
    return QFileInfo(fileName).isRelative() ? DatabaseFolder() + fileName : fileName;
}

// How reading a file of records went.
struct RecordsRead {
    int error = 0;             // the reader's error code, 0 when it read the file
    bool invalidUtf16 = false; // refused as not valid UTF-16 after a UTF-16 mark
    int cutLine = 0;           // the number of a last line cut short within its record, or 0
    bool whole() const { return error == 0 && cutLine == 0 && !invalidUtf16; }
};

// Hands each non-blank line of a file to use. With fields above 0, a last line
// that runs to the end of the file without its line end and holds fewer
// "|"-separated fields than that is a record cut short (a file copied or
// saved only in part ends so): it is handed over like the others, read as
// its format reads missing fields, and its line number noted, so that the
// file counts as not read whole. A file marked as UTF-16 that is not UTF-16
// is refused whole.
RecordsRead ReadRecords(const QString& path, int fields,
                        const std::function<void(const QString&)>& use) {
    RecordsRead read;
    TextFileReader reader(path);
    // A file marked as UTF-16 that is not UTF-16 holds no records to trust.
    read.invalidUtf16 = fields > 0 && reader.invalidUtf16();
    while (!read.invalidUtf16 && !reader.atEnd()) {
        const QString line = reader.readLine();
        if (line.trimmed().isEmpty())
            continue;
        if (fields > 0 && !reader.lastLineEnded() && CountOfChar(line, u'|') + 1 < fields)
            read.cutLine = reader.lineNumber();
        use(line);
    }
    read.error = reader.error();
    if (read.error != 0)
        qCWarning(lcUvalue).noquote() << "Reading" << path << "failed:" << reader.errorString();
    return read;
}

// The messages of a file that was not read whole: loadError for a file that
// could not be read (with its code), for one refused as not valid UTF-16 the
// file, and for one cut short the file and the line. kind is "products" or
// "categories".
void ReportRecordsRead(const RecordsRead& read, const QString& path, const QString& loadError,
                       const QString& kind) {
    if (read.invalidUtf16) {
        ShowError(QStringLiteral("The %1 file %2 is marked as UTF-16 text but is not valid "
                                 "UTF-16; it was not read and will not be saved over.")
                      .arg(kind, path));
    } else if (read.error != 0) {
        ShowError(loadError.arg(read.error));
    } else if (read.cutLine != 0) {
        qCWarning(lcUvalue).noquote() << path << "ends within a record at line" << read.cutLine;
        ShowError(QStringLiteral("The %1 file %2 ends within a record at line %3; the file was "
                                 "not read whole and will not be saved over.")
                      .arg(kind, path)
                      .arg(read.cutLine));
    }
}

// Why a file of records of Fields fields was not read whole; empty when it was.
QString RecordsRefusal(const QString& path, int fields) {
    int records = 0;
    const RecordsRead read = ReadRecords(path, fields, [&records](const QString&) { ++records; });
    if (read.invalidUtf16)
        return QStringLiteral("it is marked as UTF-16 text but is not valid UTF-16");
    if (read.error != 0)
        return QStringLiteral("it could not be read (error %1)").arg(read.error);
    if (read.cutLine != 0)
        return QStringLiteral("it ends within a record at line %1").arg(read.cutLine);
    if (records == 0)
        return QStringLiteral("it holds no records");
    return {};
}

// Adds a user product whose key was taken under the key with "|n" appended,
// n from 2 up, so that saving the user's file loses none of their products.
void AddUnderFreeKey(UvalueProductStringList& list, const QString& key,
                     std::unique_ptr<TUvalueProduct> product) {
    int n = 2;
    QString freeKey;
    do
        freeKey = key + u'|' + QString::number(n++);
    while (list.contains(freeKey));
    list.add(freeKey, std::move(product));
}

// The user products of a load whose keys were taken, each added under its
// key with "|n" appended: n from 2 up, the first number that no product of
// the list or of this load holds, in file order. Numbering goes on from the
// last number given to the same key, so the time grows with the products and
// not with their square.
void AddUnderFreeKeys(UvalueProductStringList& list,
                      std::vector<UvalueProductStringList::BulkRefusal> refused,
                      const QString& path) {
    if (refused.empty())
        return;
    QHash<QString, int> nextNumber; // by the folded key
    QSet<QString> given;            // folded free keys of this load
    std::vector<UvalueProductStringList::BulkEntry> renamed;
    renamed.reserve(refused.size());
    for (auto& product : refused) {
        const QString folded = product.key.toCaseFolded();
        int n = nextNumber.value(folded, 2);
        QString freeKey;
        do
            freeKey = product.key + u'|' + QString::number(n++);
        while (given.contains(freeKey.toCaseFolded()) || list.contains(freeKey));
        nextNumber.insert(folded, n);
        given.insert(freeKey.toCaseFolded());
        renamed.push_back({std::move(freeKey), std::move(product.object)});
    }
    qCInfo(lcUvalue).noquote() << refused.size() << "user products in" << path
                               << "repeat the key of another, such as" << refused.front().key
                               << "- each is kept under its key with \"|n\" appended";
    // A key that case folding tells apart but the list holds equal is placed
    // one by one.
    for (auto& product : list.addAll(std::move(renamed)).refused)
        AddUnderFreeKey(list, product.key, std::move(product.object));
}

// Gives every user product without an id the next ids after the highest,
// in list order.
void NumberUserProductsWithoutId(const UvalueProductStringList& list) {
    const int highest = HighestUserProductId();
    int step = 0;
    for (int i = 0; i < list.count(); ++i) {
        TUvalueProduct* product = list.object(i);
        if (product->UserProduct && product->UProduct_ProdIDz == 0)
            product->UProduct_ProdIDz = UserProductIdAfter(highest, ++step);
    }
}

template <class T, class Keep> void RemoveWhere(StringList<T>& list, Keep remove) {
    for (int i = list.count() - 1; i >= 0; --i)
        if (remove(*list.object(i)))
            list.removeAt(i);
}

// Writes the lines to path atomically; a failure is reported with the text
// saveError makes of the error code. False when the file was not saved.
bool SaveLines(const QString& path, const QStringList& lines,
               const std::function<QString(int)>& saveError) {
    TextFileWriter writer(path);
    for (const QString& line : lines)
        writer.writeLine(line);
    if (writer.commit())
        return true;
    qCWarning(lcUvalue).noquote() << "Saving" << path << "failed:" << writer.errorString();
    ShowError(saveError(writer.error()));
    return false;
}

// One file of the products database saved at exit with the others.
struct DatabaseFileSave {
    QString target;
    QString backup;
    std::function<QString(int)> saveError;
    std::unique_ptr<TextFileWriter> writer;
    QString copyWarning; // a failed backup copy
    QString failure;     // a failed save
};

// Saves the files as a set: each is written to its temporary file, then each
// existing file is copied to its backup, and only then are the temporary
// files renamed over their targets, one after another. A kill at any moment
// thus leaves the files all from one save, or else their backups. A failed
// copy or write is reported (per file, copy before save) and the other files
// are still saved.
bool SaveAsSet(std::vector<DatabaseFileSave>& files) {
    for (DatabaseFileSave& file : files)
        file.writer->stage();
    for (DatabaseFileSave& file : files) {
        if (!QFileInfo::exists(file.target))
            continue;
        const int rc = CopyFileWithProgress(file.target, file.backup, kBackupAttempts);
        if (rc != 0)
            file.copyWarning =
                QStringLiteral("Error %1 copying %2 to %3").arg(rc).arg(file.target, file.backup);
    }
    bool saved = true;
    for (DatabaseFileSave& file : files) {
        if (file.writer->commit())
            continue;
        qCWarning(lcUvalue).noquote()
            << "Saving" << file.target << "failed:" << file.writer->errorString();
        file.failure = file.saveError(file.writer->error());
        saved = false;
    }
    for (const DatabaseFileSave& file : files) {
        if (!file.copyWarning.isEmpty())
            ShowWarning(file.copyWarning);
        if (!file.failure.isEmpty())
            ShowError(file.failure);
    }
    return saved;
}

DatabaseFileSave FileOfTheSet(const QString& folder, const QString& name, const QString& backup,
                              const QStringList& lines, std::function<QString(int)> saveError) {
    DatabaseFileSave file{folder + name,
                          folder + backup,
                          std::move(saveError),
                          std::make_unique<TextFileWriter>(folder + name),
                          {},
                          {}};
    for (const QString& line : lines)
        file.writer->writeLine(line);
    return file;
}

std::function<QString(int)> SaveErrorText(const QString& format) {
    return [format](int code) { return format.arg(code); };
}

bool SkipSave(bool readFailed, const QString& path) {
    if (readFailed)
        qCWarning(lcUvalue).noquote()
            << "Not saving" << path << "because it could not be read whole at start";
    return readFailed;
}

QStringList ProductLines(const UvalueProductStringList& list, bool userProducts) {
    QStringList lines;
    for (int i = 0; i < list.count(); ++i)
        if (list.object(i)->UserProduct == userProducts)
            lines << list.object(i)->ProductLine();
    return lines;
}

std::function<QString(int)> ProductsSaveError(const QString& path) {
    return [path](int code) {
        return QStringLiteral("Error %1 saving products file to disk (%2).").arg(code).arg(path);
    };
}

} // namespace

void UvalueDatabaseState::resetToDefaults() {
    UvalueProductsLoaded = false;
    UvalueCategoriesLoaded = false;
    UvalueDatabaseChanged = false;
    UvalueNotesList.clear();
    EnvironmentalConditionsList.clear();
    SystemProductsReadFailed = false;
    UserProductsReadFailed = false;
    UserCategoriesReadFailed = false;
    UvalueNotesReadFailed = false;
    EnvironmentalConditionsReadFailed = false;
}

QString UvalueDataFilePath(const QString& Folder, const QString& FileName) {
    QString folder = Folder.trimmed();
    if (folder.isEmpty())
        folder = ProgramFolders::ProgramDataFolder();
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder + FileName;
}

bool LoadProductsFile(const QString& FileName, bool NewUserProduct, bool DropSystemProducts) {
    UvalueProductStringList* list = gUvalueShared.UvalueProductList.get();
    if (!list) {
        qCWarning(lcUvalue) << "Products loaded without the shared U-value state";
        return false;
    }
    if (DropSystemProducts)
        RemoveWhere(*list, [](const TUvalueProduct& p) {
            return p.ProductCategory_ID < TUvalueProduct::FirstUserCategoryId;
        });

    const QString path = InDatabaseFolder(FileName);
    bool someWithoutId = false;
    std::vector<UvalueProductStringList::BulkEntry> entries;
    const RecordsRead read =
        ReadRecords(path, TUvalueProduct::ProductLineFields, [&](const QString& line) {
            auto product = std::make_unique<TUvalueProduct>(NewUserProduct);
            product->ReadProductLine(line);
            someWithoutId = someWithoutId || product->UProduct_ProdIDz == 0;
            QString key = product->GetSortKey();
            entries.push_back({std::move(key), std::move(product)});
        });
    auto added = list->addAll(std::move(entries));
    if (NewUserProduct)
        AddUnderFreeKeys(*list, std::move(added.refused), path);
    ReportRecordsRead(read, path, QStringLiteral("Error %1 loading products file from disk."),
                      QStringLiteral("products"));
    const bool whole = read.whole();

    // A reload that dropped the system products first replaces them all.
    if (NewUserProduct)
        gUvalueDatabase.UserProductsReadFailed |= !whole;
    else if (DropSystemProducts)
        gUvalueDatabase.SystemProductsReadFailed = !whole;
    else
        gUvalueDatabase.SystemProductsReadFailed |= !whole;
    gUvalueDatabase.UvalueProductsLoaded = whole;

    if (NewUserProduct && someWithoutId)
        NumberUserProductsWithoutId(*list);
    return whole;
}

QString UvalueProductsFileRefusal(const QString& Path) {
    return RecordsRefusal(Path, TUvalueProduct::ProductLineFields);
}

QString UvalueCategoriesFileRefusal(const QString& Path) {
    return RecordsRefusal(Path, TUvalueCategory::CategoryLineFields);
}

bool LoadCategoriesFile(const QString& FileName, bool NewUserCategory, bool DropSystemCategories) {
    UvalueCategoryStringList* list = gUvalueShared.UvalueCategoryList.get();
    if (!list) {
        qCWarning(lcUvalue) << "Categories loaded without the shared U-value state";
        return false;
    }
    if (DropSystemCategories)
        RemoveWhere(*list, [](const TUvalueCategory& c) {
            return c.Category_ID < TUvalueProduct::FirstUserCategoryId;
        });

    const QString path = InDatabaseFolder(FileName);
    std::vector<UvalueCategoryStringList::BulkEntry> entries;
    const RecordsRead read =
        ReadRecords(path, TUvalueCategory::CategoryLineFields, [&](const QString& line) {
            auto category = std::make_unique<TUvalueCategory>(NewUserCategory);
            category->ReadCategoryLine(line);
            QString key = CategoryKey(*category);
            entries.push_back({std::move(key), std::move(category)});
        });
    for (std::size_t i = list->addAll(std::move(entries)).refused.size(); i > 0; --i)
        ShowError(QStringLiteral("Duplicate"));
    ReportRecordsRead(read, path, QStringLiteral("Error %1 loading categories file from disk."),
                      QStringLiteral("categories"));
    const bool whole = read.whole();

    if (NewUserCategory)
        gUvalueDatabase.UserCategoriesReadFailed |= !whole;
    gUvalueDatabase.UvalueCategoriesLoaded = whole;
    return whole;
}

bool LoadUvalueNotesFile(const QString& FileName, const QString& Folder) {
    const QString path = UvalueDataFilePath(Folder, FileName);
    if (!QFileInfo::exists(path))
        return true;
    const RecordsRead read = ReadRecords(path, 0, [](const QString& line) {
        gUvalueDatabase.UvalueNotesList.add(FieldMarksToLineBreaks(line));
    });
    const int error = read.error;
    const bool whole = read.whole();
    if (!whole) {
        gUvalueDatabase.UvalueNotesReadFailed = true;
        ShowError(QStringLiteral("Error %1 loading user defined U-value notes file from disk (%2).")
                      .arg(error)
                      .arg(path));
    }
    return whole;
}

bool LoadEnvironmentalConditionsFile(const QString& FileName, const QString& Folder) {
    const QString path = UvalueDataFilePath(Folder, FileName);
    if (!QFileInfo::exists(path))
        return true;
    const RecordsRead read = ReadRecords(path, 0, [&path](const QString& line) {
        if (!gUvalueDatabase.EnvironmentalConditionsList.add(line).added())
            qCInfo(lcUvalue).noquote() << "Skipped the repeated condition" << line << "in" << path;
    });
    const int error = read.error;
    const bool whole = read.whole();
    if (!whole) {
        gUvalueDatabase.EnvironmentalConditionsReadFailed = true;
        ShowError(QStringLiteral("Error %1 loading envirnomental conditions file from disk (%2).")
                      .arg(error)
                      .arg(path));
    }
    return whole;
}

bool SaveUserDatabaseFiles() {
    if (!gUvalueDatabase.UvalueCategoriesLoaded || !gUvalueDatabase.UvalueProductsLoaded ||
        !gUvalueDatabase.UvalueDatabaseChanged)
        return true;
    const UvalueProductStringList* products = gUvalueShared.UvalueProductList.get();
    const UvalueCategoryStringList* categories = gUvalueShared.UvalueCategoryList.get();
    if (!products || !categories)
        return true;

    const QString folder = DatabaseFolder();
    std::vector<DatabaseFileSave> files;

    if (!SkipSave(gUvalueDatabase.UserCategoriesReadFailed, folder + UvalueFiles::UserCategories)) {
        QStringList lines;
        for (int i = 0; i < categories->count(); ++i)
            if (categories->object(i)->UserCategory)
                lines << categories->object(i)->CategoryLine();
        files.push_back(FileOfTheSet(
            folder, UvalueFiles::UserCategories, UvalueFiles::UserCategoriesBackup, lines,
            SaveErrorText(QStringLiteral("Error %1 saving categories file to disk."))));
    }

    const QString userProducts = folder + UvalueFiles::UserProducts;
    if (!SkipSave(gUvalueDatabase.UserProductsReadFailed, userProducts))
        files.push_back(FileOfTheSet(folder, UvalueFiles::UserProducts,
                                     UvalueFiles::UserProductsBackup, ProductLines(*products, true),
                                     ProductsSaveError(userProducts)));

    const QString systemProducts = folder + UvalueFiles::Products;
    if (!SkipSave(gUvalueDatabase.SystemProductsReadFailed, systemProducts))
        files.push_back(FileOfTheSet(folder, UvalueFiles::Products, UvalueFiles::ProductsBackup,
                                     ProductLines(*products, false),
                                     ProductsSaveError(systemProducts)));
    return SaveAsSet(files);
}

bool SaveUvalueNotesFile(const QString& Folder) {
    const QString path = UvalueDataFilePath(Folder, UvalueFiles::UvalueNotes);
    if (SkipSave(gUvalueDatabase.UvalueNotesReadFailed, path))
        return true;
    QStringList lines;
    const StringList<>& notes = gUvalueDatabase.UvalueNotesList;
    for (int i = 0; i < notes.count(); ++i)
        lines << LineBreaksToFieldMarks(notes.key(i));
    return SaveLines(
        path, lines,
        SaveErrorText(QStringLiteral("Error %1 saving user defined U-value notes file to disk.")));
}

bool SaveUserEnvironmentalConditionsFile(const QString& Folder) {
    const QString path = UvalueDataFilePath(Folder, UvalueFiles::UserEnvironmentalConditions);
    if (SkipSave(gUvalueDatabase.EnvironmentalConditionsReadFailed, path))
        return true;
    QStringList lines;
    const StringList<>& conditions = gUvalueDatabase.EnvironmentalConditionsList;
    for (int i = 0; i < conditions.count(); ++i)
        if (GetDelimitedField(conditions.key(i), u"|", 2) == QStringLiteral("1"))
            lines << conditions.key(i);
    return SaveLines(path, lines,
                     SaveErrorText(QStringLiteral(
                         "Error %1 saving user defined environmental conditions file to disk.")));
}
