#include "PrivateModule.h"

#include <QFile>
#include <QFileInfo>
#include <dlfcn.h>

namespace Tallyglass::PrivateModule {

void *entry(const char *fileName, const char *entryName, QString *problem)
{
    const auto path = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath()
        + QStringLiteral("/" TALLYGLASS_PRIVATE_LIBS_FROM_BIN "/") + QLatin1String(fileName);
    void *module = dlopen(QFile::encodeName(path).constData(), RTLD_LAZY | RTLD_LOCAL);
    void *found = module ? dlsym(module, entryName) : nullptr;
    if (!found)
        *problem = QString::fromLocal8Bit(dlerror());
    return found;
}

} // namespace Tallyglass::PrivateModule
