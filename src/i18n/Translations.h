#pragma once

namespace Tallyglass {

// The programs' translations, built into them from translations/*.ts.
namespace Translations {

// Installs the translation for the user's language in the running
// application; false when there is none (the texts then stay in English).
bool install();

} // namespace Translations

} // namespace Tallyglass
