// Info.json: the configuration file, read afresh on every use. Whatever it
// holds, it is either usable, with valid addresses, or refused with a one-line
// problem and no address at all; the settings suite's file name stays inside
// its folder.
#include "CloudflareClient.h"
#include "ConnectFlow.h"
#include "FuzzCheck.h"
#include "HttpTransport.h"
#include "Resources.h"
#include "SettingsSuite.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace Tallyglass;

namespace {

QString resourceFolder()
{
    static QTemporaryDir folder;
    static const bool set = qputenv("TALLYGLASS_RESOURCE_DIR", folder.path().toUtf8());
    Q_UNUSED(set);
    return folder.path();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QFile file(resourceFolder() + QStringLiteral("/Info.json"));
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(reinterpret_cast<const char *>(data), qint64(size));
    file.close();

    const auto info = Resources::readInfo();
    const auto api = Resources::apiBaseURL();
    FUZZ_CHECK(api.isValid() == info.ok());
    FUZZ_CHECK(Resources::dashboardBaseURL().isValid() == info.ok());
    if (!info.ok()) {
        FUZZ_CHECK(!info.problem.contains(QLatin1Char('\n')));
        return 0;
    }
    const auto endpoint = CloudflareClient::endpointFor(api);
    HttpTransport::refusal(endpoint);
    CloudflareClient(nullptr, UsageSettings(), endpoint).accountsURL();
    ConnectFlow::tokenCreationURL();
    const auto name
        = SettingsSuite::safeFileName(Resources::infoString(QStringLiteral("CFUAppGroup")));
    FUZZ_CHECK(!name.contains(QLatin1Char('/')) && name != QLatin1String("..")
        && name != QLatin1String("."));
    return 0;
}
