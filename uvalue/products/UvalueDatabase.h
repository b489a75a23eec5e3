#pragma once

#include "core/text/StringList.h"

#include <QString>

// The files of the U-value products database: the maker's products and
// categories ("products.txt", "category.txt"), the user's ("USERMATS.TXT",
// "USERCATS.TXT"), the user's U-value notes and the environmental
// conditions. Products and categories go into UvalueProductList and
// UvalueCategoryList of the shared U-value state (uvalue/TUvalueSingle.h),
// which must exist while these routines run.
//
// A file that could not be read whole is remembered, and the save at exit
// then leaves that file as it is rather than writing a partial list over it.

namespace UvalueFiles {
inline const QString Products = QStringLiteral("products.txt");
inline const QString ProductsBackup = QStringLiteral("products.bak");
inline const QString Categories = QStringLiteral("category.txt");
inline const QString UserProducts = QStringLiteral("USERMATS.TXT");
inline const QString UserProductsBackup = QStringLiteral("USERMATS.BAK");
inline const QString UserCategories = QStringLiteral("USERCATS.TXT");
inline const QString UserCategoriesBackup = QStringLiteral("USERCATS.BAK");
inline const QString UvalueNotes = QStringLiteral("UserDefinedUvalueNotes.txt");
inline const QString SystemEnvironmentalConditions = QStringLiteral("Env_sys.txt");
inline const QString UserEnvironmentalConditions =
    QStringLiteral("UserDefinedEnvironmentalConditions.txt");
} // namespace UvalueFiles

struct UvalueDatabaseState {
    // Set when a products or categories file has been read whole; the main
    // window clears them before it loads the maker's files.
    bool UvalueProductsLoaded = false;
    bool UvalueCategoriesLoaded = false;
    // Set by the database dialogs when they add, edit, clone or delete.
    bool UvalueDatabaseChanged = false;

    // The user's U-value notes (sorted; a note already there is not added
    // again). Line breaks inside a note are "\n".
    StringList<> UvalueNotesList{true, StringListDuplicates::Ignore};
    // Environmental conditions, "|"-separated, the second field "1" for the
    // user's own (sorted; a repeated condition is refused).
    StringList<> EnvironmentalConditionsList{true, StringListDuplicates::Error};

    // Files that could not be read whole; their saves are skipped.
    bool SystemProductsReadFailed = false;
    bool UserProductsReadFailed = false;
    bool UserCategoriesReadFailed = false;
    bool UvalueNotesReadFailed = false;
    bool EnvironmentalConditionsReadFailed = false;

    void resetToDefaults();
};

extern UvalueDatabaseState gUvalueDatabase;

// FileName in Folder; a blank Folder means the program's data folder (files
// are never taken from the current folder).
QString UvalueDataFilePath(const QString& Folder, const QString& FileName);

// Loads a products file into UvalueProductList. A relative FileName is taken
// in the database folder (DatabaseFolder). DropSystemProducts first removes
// every product of a system category (id below 100000). NewUserProduct marks
// the products as the user's (and moves their category ids up by 100000);
// user products without an id are then numbered after the highest user id.
// A product whose key is already listed is dropped, except a user product,
// which is kept under the key with "|2" (or the next free number) appended.
// Returns false, with "Error %d loading products file from disk.", when the
// file could not be read whole; UvalueProductsLoaded is set only on success.
bool LoadProductsFile(const QString& FileName, bool NewUserProduct, bool DropSystemProducts);

// The same for categories: a category whose key is already listed is shown
// as "Duplicate" and dropped.
bool LoadCategoriesFile(const QString& FileName, bool NewUserCategory, bool DropSystemCategories);

// Whether a products or categories file at Path reads whole as the two loaders above read it,
// without loading anything or showing a message: empty when it does, else why not. A download
// checks its file with them before the file replaces the one in use.
QString UvalueProductsFileRefusal(const QString& Path);
QString UvalueCategoriesFileRefusal(const QString& Path);

// Adds the notes of FileName in Folder to UvalueNotesList ("¬" read as a
// line break). A missing file adds nothing. Returns false when it could not
// be read.
bool LoadUvalueNotesFile(const QString& FileName, const QString& Folder);
// Adds the conditions of FileName in Folder to EnvironmentalConditionsList,
// each line as it stands; a repeated line is skipped. A missing file adds
// nothing. Returns false when it could not be read.
bool LoadEnvironmentalConditionsFile(const QString& FileName, const QString& Folder);

// At exit, when both kinds were loaded and the database was changed: writes
// "USERCATS.TXT" (the user categories), "USERMATS.TXT" (the user products)
// and "products.txt" (the system products) in the database folder, each first
// copied to its ".BAK". Every file is saved atomically; a failed copy or write
// is reported and the other files are still saved. Returns false when
// anything failed.
bool SaveUserDatabaseFiles();

// Writes every note ("¬" for each line break) to "UserDefinedUvalueNotes.txt"
// in Folder. Returns false when it failed (reported to the user).
bool SaveUvalueNotesFile(const QString& Folder);
// Writes the user's conditions (second field "1") to
// "UserDefinedEnvironmentalConditions.txt" in Folder.
bool SaveUserEnvironmentalConditionsFile(const QString& Folder);
