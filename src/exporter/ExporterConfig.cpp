#include "ExporterConfig.h"

#include "AccountIDExtractor.h"
#include "BillingCycle.h"
#include "JsonLines.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <cmath>

namespace Tallyglass::Exporter {

namespace {

// A configuration larger than this is not one.
constexpr qint64 maxFileBytes = 1024 * 1024;

// A fault at a value: the file, the value's line, its path and what is wrong.
class Faults
{
public:
    Faults(const QByteArray &text, QString path)
        : m_lines(text)
        , m_file(std::move(path))
    { }

    QString at(const QString &path, const QString &what) const
    {
        return QStringLiteral("%1:%2: %3").arg(m_file).arg(m_lines.lineOf(path)).arg(what);
    }

    const QString &file() const { return m_file; }

private:
    JsonLines m_lines;
    QString m_file;
};

// "accounts[1].plan" for the path "accounts/1/plan".
QString shown(const QString &path)
{
    auto parts = path.split(QLatin1Char('/'));
    QString out;
    for (const auto &part : parts) {
        bool index = false;
        part.toInt(&index);
        out += index ? QLatin1Char('[') + part + QLatin1Char(']')
                     : (out.isEmpty() ? part : QLatin1Char('.') + part);
    }
    return out;
}

class AccountReader
{
public:
    AccountReader(const Faults &faults, const QString &path, const QDir &base)
        : m_faults(faults)
        , m_path(path)
        , m_base(base)
    { }

    std::variant<ExporterAccount, QString> read(const QJsonValue &value)
    {
        if (!value.isObject())
            return m_faults.at(m_path,
                QCoreApplication::translate("ExporterConfig", "%1 is not an object.")
                    .arg(shown(m_path)));
        const auto object = value.toObject();
        if (object.contains(QLatin1String("token")))
            return fault(QStringLiteral("token"),
                QCoreApplication::translate("ExporterConfig",
                    "%1 holds a token; name a tokenFile, a tokenCredential or tokenKeyring "
                    "instead."));
        static const QSet<QString> known { QStringLiteral("id"), QStringLiteral("name"),
            QStringLiteral("plan"), QStringLiteral("worker"), QStringLiteral("cycleDay"),
            QStringLiteral("budgetUSD"), QStringLiteral("tokenFile"),
            QStringLiteral("tokenCredential"), QStringLiteral("tokenKeyring") };
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (!known.contains(it.key()))
                return fault(it.key(),
                    QCoreApplication::translate(
                        "ExporterConfig", "%1 is not a key of an account."));
        }
        ExporterAccount account;
        if (auto error = readID(object, account))
            return *error;
        if (auto error = readLabels(object, account))
            return *error;
        if (auto error = readToken(object, account))
            return *error;
        return account;
    }

private:
    QString fault(const QString &key, const QString &what) const
    {
        const auto path = m_path + QLatin1Char('/') + key;
        return m_faults.at(path, what.arg(shown(path)));
    }

    std::optional<QString> readID(const QJsonObject &object, ExporterAccount &account) const
    {
        const auto id = object.value(QLatin1String("id"));
        if (id.isUndefined())
            return fault(QStringLiteral("id"),
                QCoreApplication::translate(
                    "ExporterConfig", "%1 is missing: give the account ID."));
        const auto extracted = extractAccountID(id.toString());
        if (!id.isString() || !extracted || *extracted != id.toString().toLower())
            return fault(QStringLiteral("id"),
                QCoreApplication::translate(
                    "ExporterConfig", "%1 is not a 32-character account ID."));
        account.id = *extracted;
        return std::nullopt;
    }

    std::optional<QString> readLabels(const QJsonObject &object, ExporterAccount &account) const
    {
        for (const auto *key : { "name", "worker", "plan" }) {
            const auto value = object.value(QLatin1String(key));
            if (!value.isUndefined() && !value.isString())
                return fault(QLatin1String(key),
                    QCoreApplication::translate("ExporterConfig", "%1 is not a string."));
        }
        account.name = object.value(QLatin1String("name")).toString(account.id);
        if (account.name.trimmed().isEmpty())
            return fault(QStringLiteral("name"),
                QCoreApplication::translate("ExporterConfig", "%1 is empty."));
        account.worker = object.value(QLatin1String("worker")).toString();
        const auto plan = object.value(QLatin1String("plan")).toString(QStringLiteral("free"));
        if (const auto known = planFromRawValue(plan))
            account.plan = *known;
        else
            return fault(QStringLiteral("plan"),
                QCoreApplication::translate("ExporterConfig", "%1 is not free or paid."));
        const auto cycleDay = object.value(QLatin1String("cycleDay"));
        if (!cycleDay.isUndefined()) {
            const double day = cycleDay.toDouble(-1);
            if (!cycleDay.isDouble() || day != std::floor(day)
                || BillingCycle::validStartDay(int(day)) != day)
                return fault(QStringLiteral("cycleDay"),
                    QCoreApplication::translate(
                        "ExporterConfig", "%1 is not a day of the month from 1 to 28."));
            account.cycleDay = int(day);
        }
        const auto budget = object.value(QLatin1String("budgetUSD"));
        if (!budget.isUndefined()) {
            if (!budget.isDouble() || budget.toDouble() < 0)
                return fault(QStringLiteral("budgetUSD"),
                    QCoreApplication::translate(
                        "ExporterConfig", "%1 is not an amount of US dollars."));
            account.budgetUSD = budget.toDouble();
        }
        return std::nullopt;
    }

    std::optional<QString> readToken(const QJsonObject &object, ExporterAccount &account) const
    {
        const auto file = object.value(QLatin1String("tokenFile"));
        const auto credential = object.value(QLatin1String("tokenCredential"));
        const auto keyring = object.value(QLatin1String("tokenKeyring"));
        const int given = int(!file.isUndefined()) + int(!credential.isUndefined())
            + int(!keyring.isUndefined());
        if (given != 1)
            return m_faults.at(m_path,
                QCoreApplication::translate("ExporterConfig",
                    "%1 needs exactly one of tokenFile, tokenCredential and tokenKeyring.")
                    .arg(shown(m_path)));
        if (!file.isUndefined()) {
            if (!file.isString() || file.toString().isEmpty())
                return fault(QStringLiteral("tokenFile"),
                    QCoreApplication::translate("ExporterConfig", "%1 is not a file's path."));
            account.token = { TokenSource::Kind::File,
                QDir::cleanPath(m_base.absoluteFilePath(file.toString())) };
        } else if (!credential.isUndefined()) {
            const auto name = credential.toString();
            if (!credential.isString() || name.isEmpty() || name.contains(QLatin1Char('/'))
                || name == QLatin1String(".") || name == QLatin1String(".."))
                return fault(QStringLiteral("tokenCredential"),
                    QCoreApplication::translate(
                        "ExporterConfig", "%1 is not a credential's name."));
            account.token = { TokenSource::Kind::Credential, name };
        } else {
            if (keyring != QJsonValue(true))
                return fault(QStringLiteral("tokenKeyring"),
                    QCoreApplication::translate("ExporterConfig", "%1 can only be true."));
            account.token = { TokenSource::Kind::Keyring, {} };
        }
        return std::nullopt;
    }

    const Faults &m_faults;
    QString m_path;
    QDir m_base;
};

} // namespace

std::variant<ExporterConfig, QString> ExporterConfig::load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QCoreApplication::translate(
            "ExporterConfig", "%1: cannot read the configuration: %2")
            .arg(path, file.errorString());
    const auto text = file.read(maxFileBytes + 1);
    if (text.size() > maxFileBytes)
        return QCoreApplication::translate(
            "ExporterConfig", "%1: the configuration is larger than 1 MiB.")
            .arg(path);
    return parse(text, path);
}

std::variant<ExporterConfig, QString> ExporterConfig::parse(
    const QByteArray &text, const QString &path)
{
    QJsonParseError error {};
    const auto document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError)
        return QStringLiteral("%1:%2: %3")
            .arg(path)
            .arg(JsonLines::lineAt(text, error.offset))
            .arg(QCoreApplication::translate("ExporterConfig", "not JSON: %1.")
                     .arg(error.errorString()));
    const Faults faults(text, path);
    if (!document.isObject())
        return faults.at({},
            QCoreApplication::translate(
                "ExporterConfig", "the configuration is not a JSON object."));
    const auto root = document.object();
    for (auto it = root.begin(); it != root.end(); ++it) {
        if (it.key() != QLatin1String("intervalSeconds") && it.key() != QLatin1String("accounts"))
            return faults.at(it.key(),
                QCoreApplication::translate(
                    "ExporterConfig", "%1 is not a key of the configuration.")
                    .arg(it.key()));
    }
    ExporterConfig config;
    const auto interval = root.value(QLatin1String("intervalSeconds"));
    if (!interval.isUndefined()) {
        if (!interval.isDouble() || !std::isfinite(interval.toDouble()))
            return faults.at(QStringLiteral("intervalSeconds"),
                QCoreApplication::translate("ExporterConfig", "intervalSeconds is not a number."));
        config.intervalSeconds = interval.toDouble();
        if (config.intervalSeconds < minimumIntervalSeconds)
            return faults.at(QStringLiteral("intervalSeconds"),
                QCoreApplication::translate("ExporterConfig",
                    "intervalSeconds is below %1, the app's shortest refresh interval.")
                    .arg(minimumIntervalSeconds));
    }
    const auto accounts = root.value(QLatin1String("accounts"));
    if (!accounts.isArray() || accounts.toArray().isEmpty())
        return faults.at(QStringLiteral("accounts"),
            QCoreApplication::translate("ExporterConfig", "accounts is not a list of accounts."));
    if (accounts.toArray().size() > maxAccounts)
        return faults.at(QStringLiteral("accounts"),
            QCoreApplication::translate("ExporterConfig", "accounts lists more than %1 accounts.")
                .arg(maxAccounts));
    const QDir base = QFileInfo(path).absoluteDir();
    QSet<QString> scopes;
    const auto list = accounts.toArray();
    for (qsizetype i = 0; i < list.size(); ++i) {
        const auto accountPath = QStringLiteral("accounts/") + QString::number(i);
        auto read = AccountReader(faults, accountPath, base).read(list.at(i));
        if (const auto *fault = std::get_if<QString>(&read))
            return *fault;
        auto account = std::get<ExporterAccount>(std::move(read));
        const auto scope = account.id + QLatin1Char('|') + account.worker;
        if (scopes.contains(scope))
            return faults.at(accountPath,
                QCoreApplication::translate(
                    "ExporterConfig", "%1 repeats an account and Worker listed before.")
                    .arg(shown(accountPath)));
        scopes.insert(scope);
        config.accounts.append(std::move(account));
    }
    return config;
}

} // namespace Tallyglass::Exporter
