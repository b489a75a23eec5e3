#pragma once

// The product database of the picker tests (tests/sapui/fixtures/pcdb/, in the loader's format),
// loaded as the program loads it at start, and small helpers that act as the person at a picker.

#include "core/CoreGlobals.h"
#include "corewidgets/StringGrid.h"
#include "sapmodel/products/ProductDatabaseLists.h"
#include "sapmodel/products/ProductDatabaseLoader.h"
#include "tests/support/FixedClock.h"
#include "tests/support/ScriptedUserInteraction.h"

#include <QComboBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <ostream>

ScriptedUserInteraction& TestUser();

// Texts in the failure messages as text.
inline void PrintTo(const QString& Text, std::ostream* Out) {
    *Out << '"' << Text.toStdString() << '"';
}

namespace picker_fixtures {

// Loads the three fixture files; the tables they lack are reported by the loader, and those
// messages are cleared, so a test sees only its own.
class PickerDatabase : public ::testing::Test {
protected:
    void SetUp() override {
        m_previousDataDir = qgetenv("CALVIX_DATA_DIR");
        qputenv("CALVIX_DATA_DIR", m_programFolder.path().toLocal8Bit());
        LoadFixtureDatabase();
    }
    void TearDown() override { qputenv("CALVIX_DATA_DIR", m_previousDataDir); }

public:
    static void LoadFixtureDatabase() {
        gCore.GlobalUserDataFolder = QStringLiteral(CALVIX_TEST_FIXTURES "/pcdb");
        CreateGlobalLists();
        TestClock().set(QDateTime(QDate(2016, 1, 10), QTime(12, 0)));
        QString file2005, file2009, file2012;
        bool upToDate2012 = false, upToDate2009 = false, upToDate2005 = false;
        const ProductDatabaseLoadResult load = LoadBoilerDatabases(
            file2005, file2009, file2012, upToDate2012, upToDate2009, upToDate2005);
        ASSERT_EQ(load.Status, ProductDatabaseLoadStatus::Loaded) << load.FailureText.toStdString();
        TestUser().clear();
    }

private:
    QTemporaryDir m_programFolder;
    QByteArray m_previousDataDir;
};

// The person chooses the item of that text in a manufacturer list (the list's choice rule runs).
inline void ChooseManufacturer(QComboBox* List, const QString& Text) {
    const int at = List->findText(Text, Qt::MatchExactly);
    ASSERT_GE(at, 0) << Text.toStdString();
    List->setCurrentIndex(at);
    emit List->activated(at);
}

inline QStringList Items(const QComboBox* List) {
    QStringList items;
    for (int i = 0; i < List->count(); ++i)
        items << List->itemText(i);
    return items;
}

// Column Col of every row below the heading row, the empty last row included.
inline QStringList Column(const QTableWidget* Grid, int Col) {
    QStringList cells;
    for (int row = 1; row < Grid->rowCount(); ++row)
        cells << GridCell(Grid, Col, row);
    return cells;
}

// The person clicks the row whose reference is Reference: it becomes current and is clicked.
inline void ClickReference(QTableWidget* Grid, const QString& Reference) {
    for (int row = 1; row < Grid->rowCount(); ++row)
        if (GridCell(Grid, 0, row) == Reference) {
            Grid->setCurrentCell(row, 0);
            emit Grid->cellClicked(row, 0);
            return;
        }
    FAIL() << "no row " << Reference.toStdString();
}

inline QStringList MessageTexts() {
    return TestUser().messageTexts();
}

} // namespace picker_fixtures
