#pragma once

#include <QString>

namespace Tallyglass::PrivateModule {

// The entry entryName of the module fileName in the programs' private library
// folder, found from the running program's own file (in the build tree as
// when installed; the application object need not exist yet). nullptr when
// it cannot be loaded, with the loader's reason in *problem.
void *entry(const char *fileName, const char *entryName, QString *problem);

} // namespace Tallyglass::PrivateModule
