#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A fixture that points the all-users ($XDG_DATA_HOME) and per-user ($XDG_CONFIG_HOME)
// application-data folders and the program's data folder ($CALVIX_DATA_DIR) at fresh temporary
// folders for one test, and puts the previous values back after it.
class SettingsFoldersTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "CALVIX_DATA_DIR"})
            m_saved.push_back({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
        qputenv("XDG_DATA_HOME", QFile::encodeName(folder("all")));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder("user")));
        qputenv("CALVIX_DATA_DIR", QFile::encodeName(folder("program")));
    }
    void TearDown() override {
        for (const Saved& saved : m_saved) {
            if (saved.set)
                qputenv(saved.name, saved.value);
            else
                qunsetenv(saved.name);
        }
    }

    // The folder below the test's temporary folder, made when missing.
    QString folder(const QString& relative) const {
        const QString path = m_root.filePath(relative);
        QDir().mkpath(path);
        return path;
    }
    QString allUsersFile() const { return folder("all/Kivo") + QStringLiteral("/brinmore.ini"); }
    QString perUserFile() const { return folder("user/Kivo") + QStringLiteral("/brinmore.ini"); }
    QString registryFile() const {
        return folder("user/Kivoworks") + QStringLiteral("/Designer.ini");
    }

    static void write(const QString& path, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    static QByteArray read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_root;

private:
    struct Saved {
        const char* name;
        QByteArray value;
        bool set;
    };
    std::vector<Saved> m_saved;
};
