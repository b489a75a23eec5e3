#include "platformnet/SingleInstance.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A local socket listening at Path, as another instance's main window keeps one.
class ListeningSocket {
public:
    explicit ListeningSocket(const QString& Path) : m_fd(::socket(AF_UNIX, SOCK_STREAM, 0)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(Path);
        std::strncpy(address.sun_path, path.constData(), sizeof(address.sun_path) - 1);
        m_listening = m_fd >= 0 &&
                      ::bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                      ::listen(m_fd, 4) == 0;
    }
    ~ListeningSocket() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    ListeningSocket(const ListeningSocket&) = delete;
    ListeningSocket& operator=(const ListeningSocket&) = delete;
    bool listening() const { return m_listening; }

private:
    int m_fd;
    bool m_listening = false;
};

} // namespace

TEST(SingleInstance, ServerNameInTheUsersRuntimeFolder) {
    const QString name = SingleInstanceServerName();
    EXPECT_TRUE(name.endsWith(QStringLiteral("/calvix-main-window"))) << name.toStdString();
    EXPECT_EQ(name, SingleInstanceServerName());
}

TEST(SingleInstance, FindsAMainWindowOnlyWhileOneListens) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString name = folder.filePath(QStringLiteral("main-window"));
    EXPECT_FALSE(FindRunningMainWindow(name, 200));
    {
        ListeningSocket server(name);
        ASSERT_TRUE(server.listening());
        EXPECT_TRUE(FindRunningMainWindow(name, 1000));
    }
    // The socket file is still there, but nobody answers on it.
    EXPECT_TRUE(QFile::exists(name));
    EXPECT_FALSE(FindRunningMainWindow(name, 200));

    // Nor on a plain file of that name.
    QFile plain(folder.filePath(QStringLiteral("plain")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    EXPECT_FALSE(FindRunningMainWindow(plain.fileName(), 200));
}
