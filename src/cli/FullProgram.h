#pragma once

#include <QString>

namespace Tallyglass::Cli::FullProgram {

// The full command line beside this program (the build tree), else in its
// libexec folder (installed), found from this program's own path; empty when
// neither holds it.
QString path();

// Replaces this process with the full command line, with the same arguments
// and standard streams. Returns only when that failed, after saying so in one
// line on standard error: exit status 1.
int exec(char *argv[]);

} // namespace Tallyglass::Cli::FullProgram
