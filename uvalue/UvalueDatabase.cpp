/*
 * Loads products, categories, notes and environmental conditions from text files, one record a
 * line, and writes them back. System and user products share one sorted list, and the UserProduct
 * flag decides which file each is saved to. When a file that is later saved cannot be read whole,
 * the load sets a flag in gUvalueDatabase, and the matching save skips it, because the list holds
 * only part of its records. Products and categories live in the lists of TUvalueSingle, which must
 * exist first; notes and conditions live in gUvalueDatabase.
 */
#include "uvalue/UvalueDatabase.h"

#include "core/Common.h"
#include "core/FileCopy.h"
#include "core/ProgramState.h"
#include "core/TextFileReader.h"
#include "core/TextFileWriter.h"
#include "core/UserInteraction.h"
#include "platform/ProgramFolders.h"
#include "uvalue/FieldMarks.h"
#include "uvalue/TUvalueCategory.h"
#include "uvalue/TUvalueProduct.h"
#include "uvalue/TUvalueSingle.h"
#include "uvalue/UvalueLogging.h"
#include "uvalue/UvalueProductLists.h"
#include "uvalue/UvalueVocabulary.h"

#include <QFileInfo>
#include <functional>

UvalueDatabaseState gUvalueDatabase;

namespace {

// Hands ProgramState the function that puts this state back to its defaults. It stands below
// gUvalueDatabase, so the state is constructed before the registrar.
const ProgramState::ResetRegistrar registrar([] { gUvalueDatabase.resetToDefaults(); });

constexpr int kBackupAttempts = 3;

// An absolute name is used as it stands. A relative one is joined on without a separator, so
// DatabaseFolder has to end in one.
QString InDatabaseFolder(const QString& fileName) {
    return QFileInfo(fileName).isRelative() ? DatabaseFolder() + fileName : fileName;
}

// Reads the non-blank lines of a file; false (the error code in `error`) when
// it could not be read whole.
bool ForEachLine(const QString& path, int& error, const std::function<void(const QString&)>& use) {
    TextFileReader reader(path);
    while (!reader.atEnd()) {
        const QString line = reader.readLine();
        // Trimming serves the test only: use gets the line with its leading and trailing blanks.
        if (!line.trimmed().isEmpty())
            use(line);
    }
    // The lines before an error have already gone to use, so a caller's list can be partly filled
    // when this returns false.
    error = reader.error();
    if (error != 0)
        qCWarning(lcUvalue).noquote() << "Reading" << path << "failed:" << reader.errorString();
    return error == 0;
}

// Adds a user product whose key is taken under the key with "|n" appended, n
// from 2 up, so that saving the user's file loses none of their products.
void AddUnderFreeKey(UvalueProductStringList& list, const QString& key,
                     std::unique_ptr<TUvalueProduct> product, const QString& path) {
    // The entry already there counts as the first: with "Wall" and "Wall|2" taken, the product
    // goes in as "Wall|3".
    int n = 2;
    QString freeKey;
    do
        freeKey = key + u'|' + QString::number(n++);
    while (list.contains(freeKey));
    // Logged before the add, because product is moved away there.
    qCInfo(lcUvalue).noquote() << "User product" << product->Name << "in" << path
                               << "repeats the key" << key << "- kept as" << freeKey;
    list.add(freeKey, std::move(product));
}

// Gives every user product without an id the next ids after the highest,
// in list order.
void NumberUserProductsWithoutId(const UvalueProductStringList& list) {
    // Taken once, before any id is given out: each product is numbered by its step from this fixed
    // value, so new ids do not shift the base.
    const int highest = HighestUserProductId();
    int step = 0;
    for (int i = 0; i < list.count(); ++i) {
        TUvalueProduct* product = list.object(i);
        if (product->UserProduct && product->UProduct_ProdIDz == 0)
            product->UProduct_ProdIDz = UserProductIdAfter(highest, ++step);
    }
}

// Runs from the end, so that a removal does not shift the entries still to be tested. An entry
// goes when the test returns true, whatever the type name Keep suggests.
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

// SaveLines after copying an existing file to its backup; a failed copy is
// reported and the save goes on.
bool SaveWithBackup(const QString& folder, const QString& name, const QString& backup,
                    const QStringList& lines, const std::function<QString(int)>& saveError) {
    const QString target = folder + name;
    // On a first save there is nothing to back up.
    if (QFileInfo::exists(target)) {
        const QString copy = folder + backup;
        const int rc = CopyFileWithProgress(target, copy, kBackupAttempts);
        if (rc != 0)
            ShowWarning(QStringLiteral("Error %1 copying %2 to %3").arg(rc).arg(target, copy));
    }
    return SaveLines(target, lines, saveError);
}

// The format is captured by value, since the returned function outlives the argument.
std::function<QString(int)> SaveErrorText(const QString& format) {
    return [format](int code) { return format.arg(code); };
}

// Returns the flag it was given, so that a caller tests and logs in one step. Saving after a
// partial read would replace the whole file with the part that was read.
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
        // The code is filled in before the path, so a "%1" within the path is not taken for a
        // place to fill.
        return QStringLiteral("Error %1 saving products file to disk (%2).").arg(code).arg(path);
    };
}

} // namespace

// The failure flags go together with the lists, as a flag left set would hold back the next save.
// Products and categories are not emptied here: they belong to gUvalueShared.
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

// The result has a "/" between folder and name: " C:/Data " with "Notes.txt" gives
// "C:/Data/Notes.txt".
QString UvalueDataFilePath(const QString& Folder, const QString& FileName) {
    QString folder = Folder.trimmed();
    if (folder.isEmpty())
        folder = ProgramFolders::ProgramDataFolder();
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder + FileName;
}

// Adds one file's products to those already in the shared list, so the system and the user file
// are loaded by separate calls. Returns true only when the file was read whole; the products read
// before an error stay in the list.
bool LoadProductsFile(const QString& FileName, bool NewUserProduct, bool DropSystemProducts) {
    UvalueProductStringList* list = gUvalueShared.UvalueProductList.get();
    if (!list) {
        qCWarning(lcUvalue) << "Products loaded without the shared U-value state";
        return false;
    }
    // System products are told here by a category number below FirstUserCategoryId, while saving
    // goes by the UserProduct flag.
    if (DropSystemProducts)
        RemoveWhere(*list, [](const TUvalueProduct& p) {
            return p.ProductCategory_ID < TUvalueProduct::FirstUserCategoryId;
        });

    const QString path = InDatabaseFolder(FileName);
    bool someWithoutId = false;
    int error = 0;
    const bool whole = ForEachLine(path, error, [&](const QString& line) {
        auto product = std::make_unique<TUvalueProduct>(NewUserProduct);
        product->ReadProductLine(line);
        someWithoutId = someWithoutId || product->UProduct_ProdIDz == 0;
        // The key and the id test come before the move, after which product is empty.
        const QString key = product->GetSortKey();
        auto result = list->add(key, std::move(product));
        // A refused product comes back in rejected. A user product is then kept under a free key;
        // a system product is let go, and the entry already there stays.
        if (!result.added() && NewUserProduct)
            AddUnderFreeKey(*list, key, std::move(result.rejected), path);
    });
    if (!whole)
        ShowError(QStringLiteral("Error %1 loading products file from disk.").arg(error));

    // A reload that dropped the system products first replaces them all.
    if (NewUserProduct)
        gUvalueDatabase.UserProductsReadFailed |= !whole;
    else if (DropSystemProducts)
        gUvalueDatabase.SystemProductsReadFailed = !whole;
    else
        gUvalueDatabase.SystemProductsReadFailed |= !whole;
    // Tells the outcome of the latest products load, whichever file it read.
    gUvalueDatabase.UvalueProductsLoaded = whole;

    // Done after the loop, when the ids that the file itself gives are in the list.
    if (NewUserProduct && someWithoutId)
        NumberUserProductsWithoutId(*list);
    return whole;
}

// Follows the steps of LoadProductsFile, but a category whose key is taken is reported to the user
// and not added, be it a system or a user one.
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
    int error = 0;
    const bool whole = ForEachLine(path, error, [&](const QString& line) {
        auto category = std::make_unique<TUvalueCategory>(NewUserCategory);
        category->ReadCategoryLine(line);
        const QString key = CategoryKey(*category);
        if (!list->add(key, std::move(category)).added())
            ShowError(QStringLiteral("Duplicate"));
    });
    if (!whole)
        ShowError(QStringLiteral("Error %1 loading categories file from disk.").arg(error));

    // Only the user file needs a failure flag, as system categories are not written back.
    if (NewUserCategory)
        gUvalueDatabase.UserCategoriesReadFailed |= !whole;
    gUvalueDatabase.UvalueCategoriesLoaded = whole;
    return whole;
}

bool LoadUvalueNotesFile(const QString& FileName, const QString& Folder) {
    const QString path = UvalueDataFilePath(Folder, FileName);
    // A missing file counts as read: the failure flag is not set, so a later save can create the
    // file.
    if (!QFileInfo::exists(path))
        return true;
    int error = 0;
    const bool whole = ForEachLine(path, error, [](const QString& line) {
        // The list is not emptied first, so the notes join those already there.
        gUvalueDatabase.UvalueNotesList.add(FieldMarksToLineBreaks(line));
    });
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
    int error = 0;
    const bool whole = ForEachLine(path, error, [&path](const QString& line) {
        // Conditions from several files can gather in one list; a repeated one is logged and kept
        // once.
        if (!gUvalueDatabase.EnvironmentalConditionsList.add(line).added())
            qCInfo(lcUvalue).noquote() << "Skipped the repeated condition" << line << "in" << path;
    });
    if (!whole) {
        // One flag serves whichever conditions file was read, so a failure in any of them holds
        // back the save of the user's conditions.
        gUvalueDatabase.EnvironmentalConditionsReadFailed = true;
        ShowError(QStringLiteral("Error %1 loading envirnomental conditions file from disk (%2).")
                      .arg(error)
                      .arg(path));
    }
    return whole;
}

bool SaveUserDatabaseFiles() {
    // Nothing to save counts as success. Both lists must have been loaded, or the files could be
    // replaced from lists never filled.
    if (!gUvalueDatabase.UvalueCategoriesLoaded || !gUvalueDatabase.UvalueProductsLoaded ||
        !gUvalueDatabase.UvalueDatabaseChanged)
        return true;
    const UvalueProductStringList* products = gUvalueShared.UvalueProductList.get();
    const UvalueCategoryStringList* categories = gUvalueShared.UvalueCategoryList.get();
    if (!products || !categories)
        return true;

    const QString folder = DatabaseFolder();
    // A file held back by SkipSave or a failed backup copy leaves this true; a failed write makes
    // it false.
    bool saved = true;

    if (!SkipSave(gUvalueDatabase.UserCategoriesReadFailed, folder + UvalueFiles::UserCategories)) {
        QStringList lines;
        for (int i = 0; i < categories->count(); ++i)
            if (categories->object(i)->UserCategory)
                lines << categories->object(i)->CategoryLine();
        // The right side of &= is evaluated even when saved is already false, so one failed file
        // does not keep the next from being written.
        saved &= SaveWithBackup(
            folder, UvalueFiles::UserCategories, UvalueFiles::UserCategoriesBackup, lines,
            SaveErrorText(QStringLiteral("Error %1 saving categories file to disk.")));
    }

    const QString userProducts = folder + UvalueFiles::UserProducts;
    if (!SkipSave(gUvalueDatabase.UserProductsReadFailed, userProducts))
        saved &= SaveWithBackup(folder, UvalueFiles::UserProducts, UvalueFiles::UserProductsBackup,
                                ProductLines(*products, true), ProductsSaveError(userProducts));

    // The same list again, this time the products without the UserProduct flag.
    const QString systemProducts = folder + UvalueFiles::Products;
    if (!SkipSave(gUvalueDatabase.SystemProductsReadFailed, systemProducts))
        saved &= SaveWithBackup(folder, UvalueFiles::Products, UvalueFiles::ProductsBackup,
                                ProductLines(*products, false), ProductsSaveError(systemProducts));
    return saved;
}

// Writes the whole list at each call, without a backup or a test for changes. A save held back by
// SkipSave returns true.
bool SaveUvalueNotesFile(const QString& Folder) {
    const QString path = UvalueDataFilePath(Folder, UvalueFiles::UvalueNotes);
    if (SkipSave(gUvalueDatabase.UvalueNotesReadFailed, path))
        return true;
    QStringList lines;
    const StringList<>& notes = gUvalueDatabase.UvalueNotesList;
    // Without the marks a note of three lines would read back as three notes.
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
    // A "1" in field 2 selects the conditions for the user's file; the others in the list are left
    // out.
    for (int i = 0; i < conditions.count(); ++i)
        if (GetDelimitedField(conditions.key(i), u"|", 2) == QStringLiteral("1"))
            lines << conditions.key(i);
    return SaveLines(path, lines,
                     SaveErrorText(QStringLiteral(
                         "Error %1 saving user defined environmental conditions file to disk.")));
}
