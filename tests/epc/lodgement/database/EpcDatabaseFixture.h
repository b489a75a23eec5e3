/*
 * Gives each database test a temporary folder, a file path in it and a database object that is
 * still closed. A test opens m_database itself or calls makeDatabase first, and uses the static
 * helpers to compare file bytes or ask SQLite for its settings.
 */
#pragma once

#include "epc/lodgement/database/LocalEpcDatabase.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A database file in a temporary folder and a connection of its own (not the program's).
class EpcDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_folder.isValid());
        m_file = m_folder.filePath(QStringLiteral("Kivo_EPCS.sqlite"));
        // Short, so that tests that meet a lock get their answer soon.
        m_database.setBusyTimeoutMs(300);
    }

    // A new database file with the given rows' UPRNs, closed again.
    void makeDatabase(const QStringList& Uprns = {}) {
        // Opening creates the file when it is missing.
        ASSERT_TRUE(m_database.open(m_file).ok());
        for (const QString& uprn : Uprns) {
            EpcRowValues row;
            row.set(u"UPRN", uprn);
            row.set(u"Status", 1);
            ASSERT_TRUE(m_database.appendRow(row).ok());
        }
        m_database.close();
    }

    // Empty when the file cannot be read.
    static QByteArray FileHash(const QString& File) {
        QFile file(File);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
    }
    static QByteArray FileBytes(const QString& File) {
        QFile file(File);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static void WriteBytes(const QString& File, const QByteArray& Bytes) {
        QFile file(File);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(Bytes), Bytes.size());
    }
    // A PRAGMA's first value on the connection of Database.
    static QVariant Pragma(const TTableContForm& Database, const QString& Name) {
        // Looks the connection up by name, so Database must be open; a failed query gives an
        // invalid QVariant.
        QSqlQuery query(QSqlDatabase::database(Database.connectionName()));
        if (!query.exec(QStringLiteral("PRAGMA ") + Name) || !query.next())
            return {};
        return query.value(0);
    }

    // Declared before m_database, so it is destroyed after it and the folder is deleted once the
    // database object is gone.
    QTemporaryDir m_folder;
    QString m_file;
    TTableContForm m_database;
};
