#include "AccountToken.h"

#include "TokenCheck.h"
#include "TokenPlace.h"
#include "TokenStore.h"

#include <QCoreApplication>
#include <QDir>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Tallyglass::Exporter {

namespace {

constexpr qsizetype maxTokenBytes = 64 * 1024;

AccountToken failed(const QString &problem)
{
    return AccountToken { {}, problem };
}

// Closes a descriptor when it goes.
class Descriptor
{
public:
    explicit Descriptor(int fd)
        : m_fd(fd)
    { }
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

} // namespace

AccountToken AccountToken::readFile(const QString &path, bool credential)
{
    const Descriptor file(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC));
    if (file.fd() < 0)
        return failed(QCoreApplication::translate("AccountToken", "%1: cannot read the token: %2")
                          .arg(path, QString::fromLocal8Bit(std::strerror(errno))));
    struct stat info
    {
    };
    if (::fstat(file.fd(), &info) != 0 || !S_ISREG(info.st_mode))
        return failed(
            QCoreApplication::translate("AccountToken", "%1: the token is not in a plain file.")
                .arg(path));
    const bool othersMayRead
        = credential ? (info.st_mode & S_IRWXO) != 0 : (info.st_mode & (S_IRWXG | S_IRWXO)) != 0;
    if (othersMayRead || (!credential && info.st_uid != ::geteuid()))
        return failed(QCoreApplication::translate("AccountToken",
            "%1: the token file may be read by others; make it its user's alone (chmod 600).")
                          .arg(path));
    QByteArray bytes(maxTokenBytes + 1, Qt::Uninitialized);
    qsizetype got = 0;
    while (got < bytes.size()) {
        const auto n = ::read(file.fd(), bytes.data() + got, size_t(bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += n;
    }
    bytes.truncate(got);
    const auto token = QString::fromUtf8(bytes).trimmed();
    if (got > maxTokenBytes || token.isEmpty() || !isSendableToken(token))
        return failed(
            QCoreApplication::translate("AccountToken", "%1: the file does not hold a token.")
                .arg(path));
    return AccountToken { token, {} };
}

QString AccountToken::credentialPath(const QString &name)
{
    const auto folder = qEnvironmentVariable("CREDENTIALS_DIRECTORY");
    return folder.isEmpty() ? QString() : QDir(folder).filePath(name);
}

QCoro::Task<AccountToken> AccountToken::read(SettingsSuite shared, ExporterAccount account)
{
    switch (account.token.kind) {
    case TokenSource::Kind::File:
        co_return readFile(account.token.name, false);
    case TokenSource::Kind::Credential: {
        const auto path = credentialPath(account.token.name);
        if (path.isEmpty())
            co_return failed(QCoreApplication::translate("AccountToken",
                "The credential %1 cannot be read: CREDENTIALS_DIRECTORY is not set.")
                                 .arg(account.token.name));
        co_return readFile(path, true);
    }
    case TokenSource::Kind::Keyring:
        break;
    }
    const auto read = co_await TokenStore::tokenForAccount(std::move(shared), account.id);
    if (read.status != TokenRead::Status::Found)
        co_return failed(read.status == TokenRead::Status::Absent
                ? QCoreApplication::translate("AccountToken",
                    "No token is stored for the account %1; connect it with tallyglass-cli "
                    "connect.")
                      .arg(account.id)
                : TokenPlace::problemOf(read));
    co_return AccountToken { read.token, {} };
}

} // namespace Tallyglass::Exporter
